/*
 * Builds the editor's controls and binds them to their data. The header panel shows the current
 * row of the list window's DS_MainTable, so it holds no header query of its own; the entries have
 * their own cached query, Q_Item, with an update object that supplies the insert, modify and
 * delete statements. buildGrid also creates the final window layout, which places Panel1, so
 * buildHeader has to run before it. The menu actions it gives shortcuts to must exist by then as
 * well.
 */
#include "statements/U_ExtratoBancarioDetalhe.h"

#include "db/DataSource.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/controls/DBChoice.h"
#include "framework/controls/DBEdit.h"
#include "framework/controls/DBGrid.h"
#include "statements/U_ExtratoBancario.h"
#include "statements/core/ExtratoSql.h"
#include "statements/core/ItemSql.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The editor's controls: the header panel, the entry grid, its buttons and keys.

namespace statements {

void TF_ExtratoBancarioDetalhe::buildHeader() {
    Panel1 = new QFrame(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(Panel1);
    // The source belongs to the list window, so what is typed in the header goes straight into
    // that window's current row.
    db::DataSource* header = m_lista.DS_MainTable;
    const auto text = [&](const char* name, const char* field, bool right) {
        auto* shown = new framework::DBText(Panel1);
        shown->setObjectName(QLatin1String(name));
        shown->bind(header, QLatin1String(field));
        if (right)
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return shown;
    };
    // Lays out one line of the panel: caption, code, and the name beside it. The date has no name,
    // so a null there leaves the third column empty.
    const auto row = [&](int at, const char* caption, QWidget* code, QWidget* name) {
        grid->addWidget(new QLabel(tr(caption), Panel1), at, 0);
        grid->addWidget(code, at, 1);
        if (name)
            grid->addWidget(name, at, 2);
    };
    DBText1 = text("DBText1", "NUMERO_CONTA", true);
    DBText2 = text("DBText2", "NOME_CONTA", false);
    DBText3 = text("DBText3", "CODIGO_BANCO", true);
    DBText4 = text("DBText4", "NOME_BANCO", false);
    DBText5 = text("DBText5", "CODIGO_AGENCIA", true);
    DBText6 = text("DBText6", "NOME_AGENCIA", false);
    row(0, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Corrente"), DBText1,
        DBText2);
    row(1, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Banco"), DBText3, DBText4);
    row(2, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Agência"), DBText5, DBText6);
    AdrockDBDateTimeEdit1 = new framework::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDBDateTimeEdit1->bind(header, QStringLiteral("DATA_MOVIMENTO"));
    row(3, QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Data"),
        AdrockDBDateTimeEdit1, nullptr);
    // The stored letters A, C and D pair by position with the three captions, so both lists must
    // keep the same order. The group is disabled: it shows the status, and the clerk cannot change
    // it here.
    AdrockDBRadioGroup1 = new framework::DBRadioGroup(Panel1);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setTitle(tr("Situação"));
    AdrockDBRadioGroup1->setItems({tr("Aberto"), tr("Conciliado"), tr("Divergente")},
                                  {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")});
    AdrockDBRadioGroup1->bind(header, QStringLiteral("SITUACAO"));
    AdrockDBRadioGroup1->setEnabled(false);
    // Stands to the right of the four header lines, spanning rows 0 to 3.
    grid->addWidget(AdrockDBRadioGroup1, 0, 3, 4, 1);
    grid->setColumnStretch(2, 1);
}

void TF_ExtratoBancarioDetalhe::buildGrid() {
    Q_Item = new db::Query(this);
    Q_Item->setObjectName(QStringLiteral("Q_Item"));
    Q_Item->setSql(itemSelectSql());
    // Posted entries stay in the query until applyUpdates is called, which the entry events do
    // after a post or a deletion.
    Q_Item->setCachedUpdates(true);
    Upd_Item = new db::UpdateSQL(this);
    Upd_Item->setObjectName(QStringLiteral("Upd_Item"));
    Upd_Item->setInsertSQL(itemInsertSql());
    Upd_Item->setModifySQL(itemModifySql());
    Upd_Item->setDeleteSQL(itemDeleteSql());
    Q_Item->setUpdateObject(Upd_Item);
    DS_Item = new db::DataSource(this);
    DS_Item->setObjectName(QStringLiteral("DS_Item"));
    DS_Item->setDataSet(Q_Item);

    grd_Item = new framework::DBGrid(clientArea());
    grd_Item->setObjectName(QStringLiteral("grd_Item"));
    // Describes one grid column. The caption is marked for translation where the column is listed
    // and translated here, at run time, so that its width can be measured in the language on
    // screen.
    const auto col = [this](const char* name, const char* field, const char* caption, int width,
                            bool lookup = false) {
        const QString title = tr(caption);
        // A title in a longer language widens its column rather than being cut.
        if (width > 0)
            width = std::max(width, grd_Item->fontMetrics().horizontalAdvance(title) + 16);
        framework::GridViewColumn c =
            framework::viewColumn(QLatin1String(name), QLatin1String(field), title, width);
        c.lookupButton = lookup;
        return c;
    };
    framework::GridViewColumn valor =
        col("view_ItemVALOR", "VALOR",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Valor"), 108);
    valor.displayFormat = QStringLiteral(",0.00;-,0.00");
    framework::GridViewColumn descricao =
        col("view_ItemDESCRICAO", "DESCRICAO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Descrição"), 242);
    // The description follows from the history code, which the lookup fills in together with it,
    // so it is not typed.
    descricao.readOnly = true;
    framework::GridViewColumn origem =
        col("view_ItemDESC_ORIGEM", "DESC_ORIGEM",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Origem"), 80);
    // Names the translation context for the words stored in this field, such as "Manual", as
    // opposed to the column's title.
    origem.valueContext = palavrasDoExtrato;
    // The rest of the editor addresses these columns by position, through ColOrigem, ColHistorico
    // and the other constants, and copies their flags in loops up to numeroDeColunas. Moving,
    // adding or removing a column here means changing those constants with it.
    grd_Item->setColumns({
        origem,
        col("view_ItemCODIGO_HISTORICO_BANCARIO", "CODIGO_HISTORICO_BANCARIO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Histórico"), 63, true),
        descricao,
        col("view_ItemDOCUMENTO", "DOCUMENTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Documento"), 99),
        col("view_ItemCODIGO_ESPECIE_MOVIMENTO", "CODIGO_ESPECIE_MOVIMENTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Espécie"), 78, true),
        valor,
        col("view_ItemCODIGO_EMPENHO", "CODIGO_EMPENHO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Conta Contábil"), 93, true),
        col("view_ItemCODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Obj. Custo"), 67, true),
        col("view_ItemCODIGO_CLIENTE", "CODIGO_CLIENTE",
            QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Cliente"), -1, true),
    });
    // The origin is set by the program when the entry is created, so the clerk has no cell to
    // change it in.
    grd_Item->setColumnReadOnly(ColOrigem, true);
    grd_Item->setAlternateRowColor(QColor(0xF4, 0xF4, 0xF4));
    grd_Item->setDataSource(DS_Item);
    grd_Item->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is relative to the grid, while a menu is placed in screen coordinates,
    // hence the mapping.
    connect(grd_Item, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(grd_Item->mapToGlobal(at)); });

    Panel2 = new QFrame(clientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(33);
    auto* buttons = new QVBoxLayout(Panel2);
    buttons->setContentsMargins(2, 2, 2, 2);
    // Creates one entry button and adds it below the previous one, so the order of the calls is
    // the order on screen. The sign is a fixed text; the hint is translated.
    const auto button = [&](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(Panel2);
        b->setObjectName(QLatin1String(name));
        b->setText(QLatin1String(text));
        b->setToolTip(tr(hint));
        buttons->addWidget(b);
        return b;
    };
    b_Adiciona = button(
        "b_Adiciona", "+",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Inclui itens de Critério"));
    b_Modifica = button(
        "b_Modifica", "*",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Altera item de Critério"));
    b_Exclui = button(
        "b_Exclui", "-",
        QT_TRANSLATE_NOOP("statements::TF_ExtratoBancarioDetalhe", "Exclui item de Critério"));
    // Takes up the remaining height, which keeps the buttons together at the top.
    buttons->addStretch();
    Modifica1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // Ctrl+M and Ctrl+Del work anywhere in the window, as Insert does.
    addActions({Modifica1, Exclui1});
    for (QAction* item : {Modifica1, Exclui1})
        item->setShortcutContext(Qt::WindowShortcut);

    auto* body = new QHBoxLayout;
    // The stretch of 1 gives the grid the width left over by the fixed 33-pixel button panel; the
    // outer layout does the same with the height below the header.
    body->addWidget(grd_Item, 1);
    body->addWidget(Panel2);
    auto* all = new QVBoxLayout(clientArea());
    all->setContentsMargins(4, 4, 4, 4);
    all->addWidget(Panel1);
    all->addLayout(body, 1);
}

} // namespace statements
