#pragma once

#include <QDialog>

#include <exception>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace host {

// Creates the accounting inconsistency list for one display. The window
// carries its query as a db::Query child named "Q_Inconsistencia". The list
// lives with the window bases, above this library, so whoever creates the
// error window hands it in; without one the inconsistencies are recorded
// and cleared unseen.
using InconsistencyListFactory = std::function<std::unique_ptr<QWidget>()>;

// The error window: shows the database's wording of an error message and
// keeps the raw text for "Copiar informações técnicas". One instance lives
// from load to LibExit and is reused for every error.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(InconsistencyListFactory inconsistencias = {}, QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The handler of exceptions that leave event handlers. Messages naming
    // CTB_ONLINE open the accounting inconsistency list instead.
    void Translate(QObject* sender, const std::exception& e);
    void Translate(const QString& message);

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;

    void Copiarinformaestcnicas1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // technical: what "Copiar informações técnicas" gives; own: the
    // system's wording, shown where the database has none of its own.
    void showMessage(const QString& message, const QString& technical, const QString& own);
    void showInconsistencies();

    InconsistencyListFactory m_inconsistencias;
};

// Created at load, freed by LibExit.
extern TF_Erro* F_Erro;

} // namespace host
