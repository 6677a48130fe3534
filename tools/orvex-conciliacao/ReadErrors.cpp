/*
 * Turns a reader's error into a JSON object or a line of text, with the message translated and
 * trimmed first and the position added only where it is known.
 */
#include "ReadErrors.h"

#include "Text.h"

namespace orvexcli {

QJsonObject readErrorJson(const importcore::ReadError& error) {
    QJsonObject object{{QStringLiteral("lido"), false},
                       {QStringLiteral("erro"), trModule(error.message()).trimmed()}};
    if (error.line() > 0)
        object.insert(QStringLiteral("linha"), error.line());
    if (error.column() > 0)
        object.insert(QStringLiteral("coluna"), error.column());
    return object;
}

QString readErrorText(const importcore::ReadError& error) {
    QString text = trModule(error.message()).trimmed();
    // A column without a line is left out here, though the JSON keeps it.
    if (error.line() > 0 && error.column() > 0)
        text += QLatin1Char(' ') + tr("Linha %1, coluna %2.").arg(error.line()).arg(error.column());
    else if (error.line() > 0)
        text += QLatin1Char(' ') + tr("Linha %1.").arg(error.line());
    return text;
}

} // namespace orvexcli
