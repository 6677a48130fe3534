#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

// A statement text with its named parameters (":NAME", ":1") found and
// replaced by positional markers. Quoted text, quoted names, comments,
// dollar-quoted bodies, "::" casts and ":=" are left alone.
struct SqlText {
    QString positional;       // the text with '?' for each parameter, comments defused
    QStringList names;        // distinct names in order of first use
    std::vector<int> markers; // for each '?', its index in names
    bool blank = true;        // nothing but comments and white space

    static SqlText parse(const QString& text);
    int indexOf(const QString& name) const; // case-insensitive; -1 when absent
};

} // namespace db
