#include "MainWindow.h"

#include "Module.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <exception>

namespace orvexhost {

MainWindow::MainWindow(Module& module, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("OrvexMainWindow"));
    setWindowTitle(QStringLiteral("Orvex"));
    QMenu* arquivo = menuBar()->addMenu(tr("&Arquivo"));
    QAction* sair = arquivo->addAction(tr("&Sair"), this, &QWidget::close);
    sair->setObjectName(QStringLiteral("Sair1"));
    QMenu* financeiro = menuBar()->addMenu(tr("&Financeiro"));
    financeiro->setObjectName(QStringLiteral("MenuFinanceiro"));
    // An exception must not cross Qt's event loop: the module reports its
    // own failures in its error window, anything else goes to the status bar.
    const auto open = [this](void (Module::*show)(bool), Module& target) {
        return [this, show, &target] {
            try {
                (target.*show)(false);
            } catch (const std::exception& error) {
                statusBar()->showMessage(QString::fromLocal8Bit(error.what()));
            }
        };
    };
    QAction* extrato = financeiro->addAction(tr("Lançamento de Extrato Bancário"), this,
                                             open(&Module::showExtrato, module));
    extrato->setObjectName(QStringLiteral("LancamentoExtratoBancario1"));
    QAction* conciliacao = financeiro->addAction(tr("Conciliação Bancária"), this,
                                                 open(&Module::showConciliacao, module));
    conciliacao->setObjectName(QStringLiteral("ConciliacaoBancaria1"));
    QAction* regras = financeiro->addAction(tr("Regras de Histórico do Extrato"), this,
                                            open(&Module::showRegras, module));
    regras->setObjectName(QStringLiteral("RegrasHistoricoExtrato1"));
    QAction* taxas =
        financeiro->addAction(tr("Taxas de Cartão"), this, open(&Module::showTaxas, module));
    taxas->setObjectName(QStringLiteral("TaxasCartao1"));
    QAction* painel =
        financeiro->addAction(tr("Painel de Conciliação"), this, open(&Module::showPainel, module));
    painel->setObjectName(QStringLiteral("PainelConciliacao1"));
    // The clerk's day starts at the overview: it opens with the main window.
    QTimer::singleShot(0, painel, &QAction::trigger);
    auto* hint =
        new QLabel(tr("Orvex — use o menu Financeiro para abrir as janelas do módulo."), this);
    hint->setAlignment(Qt::AlignCenter);
    setCentralWidget(hint);
    resize(720, 420);
}

} // namespace orvexhost
