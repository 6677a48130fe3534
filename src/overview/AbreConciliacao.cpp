#include "overview/AbreConciliacao.h"

#include "framework/controls/KeyLookupComboBox.h"
#include "host/Guard.h"
#include "host/Library.h"
#include "reconciliation/EntradaConta.h"
#include "reconciliation/U_ConciliacaoBancaria.h"

#include <QDateEdit>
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
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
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

void abreConciliacao(int empresa, double conta, const QDate& dia, QObject* dono,
                     const std::function<void()>& fechada) {
    host::showConciliacao(false, [] { return new reconciliation::TF_ConciliacaoBancaria; });
    auto* janela = qobject_cast<reconciliation::TF_ConciliacaoBancaria*>(host::conciliacaoWindow());
    if (janela == nullptr)
        return;
    janela->DBLookupComboBox1->setKeyValue(empresa);
    janela->DBLookupComboBox1CloseUp();
    janela->entradaConta->escolhe(conta);
    janela->AdrockDateTimeEdit1->setDate(dia);
    janela->PesquisaSituacao();
    janela->CarregaSaldos();
    janela->activateWindow();
    janela->installEventFilter(new AoFechar(dono, fechada));
}

} // namespace overview
