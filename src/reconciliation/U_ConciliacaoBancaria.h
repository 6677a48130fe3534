#pragma once

#include <QWidget>

class QLabel;

namespace reconciliation {

// The bank-reconciliation window the host opens. For now it shows its caption
// and the session's current company; the account, balances and divergences
// come later.
class TF_ConciliacaoBancaria : public QWidget {
    Q_OBJECT
public:
    explicit TF_ConciliacaoBancaria(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCompany();

    QLabel* m_titulo = nullptr;
    QLabel* m_empresa = nullptr;
};

} // namespace reconciliation
