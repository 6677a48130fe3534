/*
 * Adds search, details, print and chart buttons to the base window's toolbar and passes title
 * clicks on to orderByTitle. Only B_Localiza is connected here: its click goes through runGuarded
 * to the virtual B_LocalizaClick, whose base version just moves the focus away so that the focused
 * field can finish.
 */
#include "framework/windows/C_Consult_Form5.h"

#include "framework/windows/FocusExit.h"
#include "framework/windows/TitleOrdering.h"
#include "framework/windows/ToolBarFrame.h"
#include "host/Guard.h"

#include <QToolButton>

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Sair->setStatusTip(B_Sair->toolTip());

    ToolBarFrame& bar = *Panel_ToolBar;
    ToolButton1 = bar.addDivider(QStringLiteral("ToolButton1"));
    B_Localiza =
        bar.addButton(QStringLiteral("B_Localiza"), tr("&Localizar"), tr("Localiza um registro"));
    b_detalhe = bar.addButton(QStringLiteral("b_detalhe"), tr("&Detalhes"),
                              tr("Exibir detalhes do item selecionado"));
    b_imprime = bar.addButton(QStringLiteral("b_imprime"), tr("&Imprime"),
                              tr("Imprimir os dados da consulta"));
    b_grafico = bar.addButton(QStringLiteral("b_grafico"), tr("&Gráfico"),
                              tr("Exibir o gráfico da consulta"));
    b_grafico->hide();

    // The call is virtual, so an override in a derived window runs from this one connection. The
    // guard is there because Qt's event loop cannot carry exceptions.
    connect(B_Localiza, &QToolButton::clicked, this,
            [this] { host::runGuarded(this, [this] { B_LocalizaClick(); }); });
}

void TF_Consult_Form5::CliqueTitulo(QAbstractItemView& grid, int column) {
    orderByTitle(grid, column, WhereMarkerRule::WithoutOrderByMarker);
}

void TF_Consult_Form5::B_LocalizaClick() {
    takeFocusAway(*this);
}

} // namespace framework
