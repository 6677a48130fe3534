/*
 * Builds the account entry's widgets on a panel, places them in the first four rows of the
 * caller's grid and returns pointers to them for EntradaConta to work with. No signals are
 * connected here. The panel owns the widgets, while the two queries remain the caller's and must
 * outlive the use of the returned struct.
 */
#include "accounts/PainelConta.h"

#include "framework/controls/KeyLookupComboBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace accounts {

namespace {

// Gives the free functions below a tr() whose translation context is accounts::PainelConta.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(accounts::PainelConta)
};

QLabel* label(QWidget& parent, const QString& name, const QString& text, bool bold,
              const QColor& color = QColor()) {
    auto* shown = new QLabel(text, &parent);
    shown->setObjectName(name);
    if (bold) {
        QFont font = shown->font();
        font.setBold(true);
        shown->setFont(font);
    }
    // A default QColor is invalid and leaves the label with the palette it already has.
    if (color.isValid()) {
        QPalette palette = shown->palette();
        palette.setColor(QPalette::WindowText, color);
        shown->setPalette(palette);
    }
    return shown;
}

} // namespace

ControlesConta criaPainelConta(QWidget& panel, QGridLayout& grid, db::Query& empresas,
                               db::Query& conta, const QColor& corRotulos) {
    ControlesConta c;
    // One argument controls two things: a valid colour makes the value labels both coloured and
    // bold, an invalid one leaves them plain. The captions from legenda are bold either way and
    // take no colour.
    const bool destacados = corRotulos.isValid();
    const auto rotulo = [&](const char* name) {
        return label(panel, QLatin1String(name), QStringLiteral("-"), destacados, corRotulos);
    };
    const auto legenda = [&](const QString& text) { return label(panel, QString(), text, true); };

    c.empresa = new framework::KeyLookupComboBox(&panel);
    c.empresa->setObjectName(QStringLiteral("DBLookupComboBox1"));
    c.empresa->setListQuery(&empresas, QStringLiteral("CODIGO_EMPRESA"),
                            QStringLiteral("RAZAO_SOCIAL"));
    c.empresa->setMinimumWidth(300);
    grid.addWidget(legenda(Texto::tr("Empresa")), 0, 0);
    // Starts in column 1 and spans three, so the list reaches across columns 1 to 3 beside its
    // caption in column 0.
    grid.addWidget(c.empresa, 0, 1, 1, 3);

    c.Edit_Conta = new QLineEdit(&panel);
    c.Edit_Conta->setObjectName(QStringLiteral("Edit_Conta"));
    c.Edit_Conta->setFixedWidth(110);
    c.b_Conta = new QToolButton(&panel);
    c.b_Conta->setObjectName(QStringLiteral("b_Conta"));
    c.b_Conta->setText(QStringLiteral("..."));
    c.b_Conta->setToolTip(Texto::tr("Pesquisar conta corrente (F3)"));
    // A click on the button leaves the focus in Edit_Conta, so opening the lookup does not first
    // count as leaving the field.
    c.b_Conta->setFocusPolicy(Qt::NoFocus);
    auto* field = new QHBoxLayout;
    field->setSpacing(2);
    field->addWidget(c.Edit_Conta);
    field->addWidget(c.b_Conta);
    c.L_ContaCorrente = rotulo("L_ContaCorrente");
    grid.addWidget(legenda(Texto::tr("Conta Corrente")), 1, 0);
    // The grid takes ownership of the nested layout, which was created without a parent; field and
    // button share the single cell in column 1.
    grid.addLayout(field, 1, 1);
    grid.addWidget(c.L_ContaCorrente, 1, 2, 1, 2);

    c.L_Banco = rotulo("L_Banco");
    c.L_BancoDescricao = rotulo("L_BancoDescricao");
    grid.addWidget(legenda(Texto::tr("Banco")), 2, 0);
    grid.addWidget(c.L_Banco, 2, 1);
    grid.addWidget(c.L_BancoDescricao, 2, 2, 1, 2);

    c.L_Agencia = rotulo("L_Agencia");
    c.L_AgenciaDescricao = rotulo("L_AgenciaDescricao");
    grid.addWidget(legenda(Texto::tr("Agência")), 3, 0);
    grid.addWidget(c.L_Agencia, 3, 1);
    grid.addWidget(c.L_AgenciaDescricao, 3, 2, 1, 2);

    // Only the address is kept: EntradaConta later opens this query with the chosen key and fills
    // the labels from it.
    c.Q_Conta = &conta;
    return c;
}

} // namespace accounts
