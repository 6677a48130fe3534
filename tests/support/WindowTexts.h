#pragma once

#include "host/LanguageDispatcher.h"
#include "host/QtTranslation.h"
#include "host/U_Datamodule_Library.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>
#include <QXmlStreamReader>

#include <memory>

// What a clerk reads on a window, to find Portuguese left in a Spanish or
// English session. A window is read twice, once in Portuguese and once in the
// other language; a caption that reads the same in both is left untranslated,
// unless a translation file says the word is the same in that language
// ("Banco", "Total"). A caption that is the Portuguese source of a
// translation that differs is flagged wherever it shows.
//
//     const auto pt = windowtexts::shownTexts(openWindow());
//     windowtexts::SessionLanguage es(2);
//     QCOMPARE(windowtexts::portugueseLeft(pt, windowtexts::shownTexts(openWindow()), 2),
//              QStringList());
namespace windowtexts {

struct ShownText {
    QString where; // the same place on two instances of one window
    QString text;
};

// Switches the session's language, as DBSync does, while it lives: through
// the library's data module when one is loaded, on its own otherwise.
class SessionLanguage {
public:
    explicit SessionLanguage(int language) {
        if (host::DataModule_Library) {
            m_previous = host::DataModule_Library->siLangDispatcher_Main->activeLanguage();
            host::DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        } else {
            m_own = std::make_unique<host::LanguageDispatcher>();
            m_own->setActiveLanguage(language);
            m_qt = host::installQtTranslation(host::localeOfLanguage(language));
        }
    }
    ~SessionLanguage() {
        if (!m_own && host::DataModule_Library)
            host::DataModule_Library->siLangDispatcher_Main->setActiveLanguage(m_previous);
    }
    SessionLanguage(const SessionLanguage&) = delete;
    SessionLanguage& operator=(const SessionLanguage&) = delete;

private:
    int m_previous = 1;
    std::unique_ptr<host::LanguageDispatcher> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

// A caption as read: without its accelerator marks and spare blanks.
inline QString plain(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text.simplified();
}

namespace detail {

inline void add(QList<ShownText>& texts, const QString& where, const QString& text) {
    const QString shown = plain(text);
    if (!shown.isEmpty())
        texts.push_back({where, shown});
}

inline void addActions(QList<ShownText>& texts, const QString& where,
                       const QList<QAction*>& actions, int depth = 0) {
    int n = 0;
    for (const QAction* action : actions) {
        const QString at = where + QStringLiteral("/action") + QString::number(n++) +
                           QLatin1Char(':') + action->objectName();
        if (action->isSeparator())
            continue;
        add(texts, at + QStringLiteral(".text"), action->text());
        add(texts, at + QStringLiteral(".toolTip"), action->toolTip());
        add(texts, at + QStringLiteral(".statusTip"), action->statusTip());
        if (action->menu() && depth < 8) {
            add(texts, at + QStringLiteral(".title"), action->menu()->title());
            addActions(texts, at, action->menu()->actions(), depth + 1);
        }
    }
}

inline QString placeOf(const QWidget& root, const QWidget* widget) {
    QStringList parts;
    for (const QWidget* w = widget; w && w != &root; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            // Unnamed: the class and the place among the parent's children.
            const QObject* parent = w->parent();
            const int index = parent ? int(parent->children().indexOf(const_cast<QWidget*>(w))) : 0;
            part = QLatin1String(w->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

inline bool insideQtsOwn(const QWidget& root, const QWidget* widget) {
    for (const QWidget* w = widget; w && w != &root; w = w->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(w))
            return true;
    return false;
}

inline void addWidget(QList<ShownText>& texts, const QString& at, const QWidget* w) {
    if (w->isWindow())
        add(texts, at + QStringLiteral(".windowTitle"), w->windowTitle());
    add(texts, at + QStringLiteral(".toolTip"), w->toolTip());
    add(texts, at + QStringLiteral(".statusTip"), w->statusTip());
    add(texts, at + QStringLiteral(".whatsThis"), w->whatsThis());
    if (const auto* label = qobject_cast<const QLabel*>(w))
        add(texts, at + QStringLiteral(".text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget());
        // Qt words its own standard buttons.
        if (!box ||
            box->standardButton(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::NoButton)
            add(texts, at + QStringLiteral(".text"), button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        add(texts, at + QStringLiteral(".title"), group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        add(texts, at + QStringLiteral(".placeholderText"), edit->placeholderText());
    if (const auto* tabs = qobject_cast<const QTabBar*>(w))
        for (int i = 0; i < tabs->count(); ++i) {
            add(texts, at + QStringLiteral(".tab") + QString::number(i), tabs->tabText(i));
            add(texts, at + QStringLiteral(".tabToolTip") + QString::number(i),
                tabs->tabToolTip(i));
        }
    // A combo box's own choices; a lookup's rows are data.
    if (const auto* combo = qobject_cast<const QComboBox*>(w);
        combo && qobject_cast<const QStandardItemModel*>(combo->model()) &&
        !combo->inherits("framework::KeyLookupComboBox"))
        for (int i = 0; i < combo->count(); ++i)
            add(texts, at + QStringLiteral(".item") + QString::number(i), combo->itemText(i));
    const QHeaderView* header = nullptr;
    if (const auto* table = qobject_cast<const QTableView*>(w))
        header = table->horizontalHeader();
    else if (const auto* tree = qobject_cast<const QTreeView*>(w))
        header = tree->header();
    if (header && header->model())
        for (int i = 0; i < header->count(); ++i)
            if (!header->isSectionHidden(i))
                add(texts, at + QStringLiteral(".column") + QString::number(i),
                    header->model()->headerData(i, Qt::Horizontal).toString());
    addActions(texts, at, w->actions());
}

} // namespace detail

// Every caption of root and its children (hidden ones too, as they show in
// some state): window titles, labels, buttons, group boxes, tabs, menus and
// actions, hints, placeholders, column titles, a combo box's own choices.
// Widgets named in skip (and their children) show data and are left out.
inline QList<ShownText> shownTexts(const QWidget& root, const QStringList& skip = {}) {
    QList<ShownText> texts;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* w : root.findChildren<QWidget*>())
        widgets.push_back(w);
    for (const QWidget* w : widgets) {
        if (detail::insideQtsOwn(root, w))
            continue;
        bool skipped = false;
        for (const QWidget* p = w; p && !skipped; p = p->parentWidget())
            skipped = !p->objectName().isEmpty() && skip.contains(p->objectName());
        if (!skipped)
            detail::addWidget(texts, detail::placeOf(root, w), w);
    }
    return texts;
}

// The module's translation files for language (2 Spanish, 3 English): each
// finished entry's source and translation, as read.
inline QList<std::pair<QString, QString>> translations(int language) {
    QList<std::pair<QString, QString>> entries;
    const QString suffix = language == 2 ? QStringLiteral("_es.ts") : QStringLiteral("_en.ts");
    const QString top = qEnvironmentVariable("ORVEX_SOURCE_DIR");
    for (const char* folder : {"src", "tools"}) {
        QDirIterator files(top + QLatin1Char('/') + QLatin1String(folder),
                           {QLatin1Char('*') + suffix}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader xml(&file);
            QString source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source"))
                    source = plain(xml.readElementText());
                else if (xml.name() == QLatin1String("translation") &&
                         xml.attributes().value(QLatin1String("type")).isEmpty())
                    entries.push_back({source, plain(xml.readElementText())});
            }
        }
    }
    return entries;
}

// The captions of translated that are still Portuguese, each as
// "place: text": read the same as in portuguese at the same place, or a
// source text whose translation differs. Words the translation files keep
// as they are, and texts without letters, pass.
inline QStringList portugueseLeft(const QList<ShownText>& portuguese,
                                  const QList<ShownText>& translated, int language) {
    QSet<QString> same, sources;
    for (const auto& [source, translation] : translations(language))
        (source == translation ? same : sources).insert(source);
    sources.subtract(same);
    QHash<QString, QString> before;
    for (const ShownText& t : portuguese)
        before.insert(t.where, t.text);
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList left;
    for (const ShownText& t : translated) {
        if (!t.text.contains(letter) || same.contains(t.text))
            continue;
        const auto was = before.constFind(t.where);
        if ((was != before.cend() && *was == t.text) || sources.contains(t.text))
            left.push_back(t.where + QStringLiteral(": ") + t.text);
    }
    left.removeDuplicates();
    return left;
}

} // namespace windowtexts
