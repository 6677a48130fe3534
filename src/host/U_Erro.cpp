/*
 * Shows an error to the user in a frameless modal window, worded through the database, while the
 * raw text stays available for copying. Both Translate overloads end either in showMessage, which
 * fills the memo and runs this window, or, when the text contains CTB_ONLINE, in
 * showInconsistencies, which displays a list instead. showMessage stores sMensagemTecnica before
 * the window opens, and the copy action of the popup menu reads it from there. The constructor
 * builds the widgets without texts; retranslate supplies them, then and after each change of
 * language.
 */
#include "host/U_Erro.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "host/Errors.h"
#include "host/LanguageDispatcher.h"
#include "host/Services.h"
#include "host/U_Datamodule_Library.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace host {

TF_Erro* F_Erro = nullptr;

namespace {

// Runs a statement for its effect alone; a result row, if there is one, is never read.
void execute(const QString& sql) {
    db::Query query;
    query.setSql(sql);
    query.open();
    query.close();
}

// Whether the database's answer only repeats the message, that is, its
// wording table has nothing for it.
bool repeats(const QString& answer, const QString& message) {
    // Each non-blank line is looked for inside the message, case-sensitively. For the message "A:
    // x" with a second line "B: y", the answer "B: y" is a repeat and "Valor inválido" is not. An
    // empty answer has no lines and counts as a repeat, so the system's own wording can replace
    // it.
    for (const QString& line : answer.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!message.contains(line.trimmed()))
            return false;
    return true;
}

} // namespace

TF_Erro::TF_Erro(InconsistencyListFactory inconsistencias, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_inconsistencias(std::move(inconsistencias)) {
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    // Image1 covers the whole window and has to be created first: later siblings are stacked above
    // earlier ones.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(96, 71, 53, 57);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette navy = Memo1->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    navy.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(navy);
    // Key presses for the memo reach eventFilter first, which is how Enter can close the window.
    Memo1->installEventFilter(this);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonText = SpeedButton1->palette();
    buttonText.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SpeedButton1->setPalette(buttonText);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    // In this context the shortcut works only while the menu that holds the action has the focus,
    // so eventFilter handles Enter in the memo.
    Fechar1->setShortcutContext(Qt::WidgetShortcut);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    // Comes last because it writes to the button and both actions, which must exist by then.
    retranslate();
}

TF_Erro::~TF_Erro() {
    // Cleared only if it points here, so destroying another instance leaves the global intact.
    if (F_Erro == this)
        F_Erro = nullptr;
}

void TF_Erro::retranslate() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The menu's Enter shortcut acts while the memo has the focus.
bool TF_Erro::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true consumes
        // the press before the memo sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Fechar1->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::Translate(QObject*, const std::exception& e) {
    // Only a DatabaseError carries a separate technical text and possibly a wording of its own.
    // For other exceptions the string overload takes the plain message and makes the CTB_ONLINE
    // test itself.
    const auto* failure = dynamic_cast<const db::DatabaseError*>(&e);
    if (!failure)
        return Translate(messageOf(e));
    if (failure->message().contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive))
        return showInconsistencies();
    showMessage(failure->message(), failure->technical(),
                failure->hasOwnWording() ? failure->wording() : QString());
}

// The message doubles as the technical text, and no own wording is passed, so the raw message is
// what remains if the lookup fails.
void TF_Erro::Translate(const QString& message) {
    if (message.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive))
        showInconsistencies();
    else
        showMessage(message, message, {});
}

// When the wording cannot be had (a lost connection), the system's own
// wording or else the raw message is shown rather than nothing.
void TF_Erro::showMessage(const QString& message, const QString& technical, const QString& own) {
    sMensagemTecnica = technical;
    QString wording;
    try {
        db::Query query;
        // In the session's language where the wording table has it.
        query.setSql(QStringLiteral("select mensagem_erro(:1, :2) mensagem from dual"));
        query.setParam(QStringLiteral("1"), message);
        // Without the data module there is no dispatcher to ask for the language, so 1 is sent.
        query.setParam(
            QStringLiteral("2"),
            DataModule_Library ? DataModule_Library->siLangDispatcher_Main->activeLanguage() : 1);
        query.open();
        wording = query.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        wording = message;
    }
    // The database's wording wins whenever it adds something. After a failed lookup the wording
    // equals the message, repeats is true, and the system's own wording takes over if there is
    // one.
    if (!own.isEmpty() && repeats(wording, message))
        wording = own;
    Memo1->setPlainText(wording);
    // Centred anew for every message. On a 1920 by 1080 screen at the origin the centres are (959,
    // 539) and (239, 103), which puts the corner at (720, 436).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    services().modal().exec(*this);
}

void TF_Erro::showInconsistencies() {
    // Has to run before the list is created, because the list reads its rows on creation.
    execute(QStringLiteral("select grava_inconsistencia() from dual"));
    // Shared by the normal and the failing exit, so that neither leaves rows behind for the next
    // display.
    const auto reset = [] {
        execute(QStringLiteral("select zera_inconsistencia() from dual"));
        execute(QStringLiteral("delete from ORVEX_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    };
    // The list opens its query when it is created, so creating it is
    // guarded as well.
    std::unique_ptr<QWidget> list;
    try {
        if (m_inconsistencias)
            list = m_inconsistencias();
        if (list) {
            auto* query = list->findChild<db::Query*>(QStringLiteral("Q_Inconsistencia"));
            if (!query)
                throw Error(QStringLiteral("Q_Inconsistencia not found"));
            // The second opening fetches the rows afresh. With none the list is not shown, yet the
            // clearing below still runs.
            query->close();
            query->open();
            if (query->recordCount() > 0)
                services().modal().exec(*list);
        }
    } catch (...) {
        // The list goes first, and its child query with it, before the rows they read are deleted.
        // The exception then travels on to the caller.
        list.reset();
        reset();
        throw;
    }
    list.reset();
    reset();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    // "Erro" becomes one line plus a break; the loop adds a second break and the empty entry a
    // third, which leaves two blank lines before the technical heading.
    QString shown = Memo1->toPlainText();
    if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('\n')))
        shown += QLatin1Char('\n');
    const QStringList lines{tr("****** Mensagem Exibida ******"), shown, QString(),
                            tr("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}

} // namespace host
