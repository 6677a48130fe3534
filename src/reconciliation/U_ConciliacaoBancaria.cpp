#include "reconciliation/U_ConciliacaoBancaria.h"

#include "host/Guard.h"
#include "host/U_Funcoes.h"

#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace reconciliation {

TF_ConciliacaoBancaria::TF_ConciliacaoBancaria(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_ConciliacaoBancaria"));
    setWindowTitle(QStringLiteral("Conciliação Bancária"));

    m_titulo = new QLabel(windowTitle(), this);
    m_titulo->setObjectName(QStringLiteral("L_Titulo"));
    QFont titleFont = m_titulo->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_titulo->setFont(titleFont);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_empresa = new QLabel(QStringLiteral("-"), this);
    m_empresa->setObjectName(QStringLiteral("L_Empresa"));
    m_empresa->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Empresa"), m_empresa);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(m_titulo);
    layout->addWidget(line);
    layout->addLayout(fields);
    layout->addStretch(1);

    resize(640, 420);
}

void TF_ConciliacaoBancaria::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        showCompany();
}

void TF_ConciliacaoBancaria::showCompany() {
    host::runGuarded(this, [this] { m_empresa->setText(host::NomeEmpresa(host::EmpresaAtual())); });
}

} // namespace reconciliation
