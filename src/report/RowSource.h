#pragma once

#include <QString>
#include <QVariant>

namespace report {

// The rows a report prints, one detail band per row. Reading a field while
// at the end, or a field the source does not know, gives null.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual void first() = 0;
    // The report has walked the rows (or failed halfway): a source that
    // belongs to someone else goes back to where it stood.
    virtual void finish() {}
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual QVariant value(const QString& fieldName) const = 0;

    // The text a data element shows; an empty format lets the source use
    // its own (a field's display format).
    virtual QString displayText(const QString& fieldName, const QString& format) const;
};

} // namespace report
