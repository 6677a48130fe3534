#pragma once

#include "framework/printing/C_Preview.h"
#include "framework/printing/PageViewer.h"
#include "report/Output.h"

#include <QStringList>
#include <QTest>

#include <variant>

// What a preview run through the fake modal service shows: the texts of
// its first page and the page size, once it has laid the report out.
struct PreviewPage {
    QStringList texts;
    QSizeF pageSize;
};

// Shows the preview, waits for its layout and hides it again; nothing for
// another window or a preview that laid nothing out in time.
inline PreviewPage previewPage(QWidget& window) {
    auto* preview = qobject_cast<framework::TF_Preview*>(&window);
    if (!preview)
        return {};
    preview->show();
    for (int wait = 0; wait < 100 && !preview->Executed; ++wait)
        QTest::qWait(10);
    PreviewPage page;
    if (preview->Executed) {
        const report::Document& document = preview->ppViewer1->document();
        page.pageSize = document.pageSize;
        for (const report::Command& command : document.pages.front().commands)
            if (const auto* text = std::get_if<report::TextCommand>(&command))
                page.texts.append(text->text);
    }
    preview->hide();
    return page;
}
