#include "overview/AbreConciliacao.h"

#include "host/Guard.h"
#include "reconciliation/U_ConciliacaoBancaria.h"

#include <QEvent>
#include <QPointer>

namespace overview {

namespace {

// Tells once that the watched window was closed.
class AoFechar : public QObject {
public:
    AoFechar(QObject* dono, std::function<void()> fechada)
        : QObject(dono), m_fechada(std::move(fechada)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The clerk's close only: the overview going takes the window along,
        // and then nothing is left to refresh.
        if (event->type() == QEvent::Close) {
            watched->removeEventFilter(this);
            host::runGuarded(parent(), m_fechada);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_fechada;
};

} // namespace

void abreConciliacao(int empresa, double conta, const QDate& dia, QWidget* dono,
                     const std::function<void()>& fechada) {
    // A window of the overview's own: it goes when the overview goes.
    auto* janela = new reconciliation::TF_ConciliacaoBancaria(dono);
    janela->setWindowFlag(Qt::Window);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show(); // showing sets the window's own defaults first
    janela->abreDia(empresa, conta, dia);
    janela->activateWindow();
    janela->installEventFilter(new AoFechar(dono, fechada));
}

} // namespace overview
