#pragma once

#include <QChar>
#include <QString>

// Small text routines shared by the readers and windows. "Blanks" are the
// space character only; tabs and line breaks are kept.
namespace framework {

QString TiraBrancosDireita(const QString& text);
QString TiraBrancosEsquerda(const QString& text);
QString TiraBrancos(const QString& text);
QString RepeteCaractere(QChar character, int count);
// Pads with zeros to the width measured on the text as given (blanks
// counted), then trims: "  12" to width 6 gives "0012".
QString CompletaZeros(const QString& text, int width);
QString TrocaCaractere(const QString& text, QChar oldCharacter, QChar newCharacter);

} // namespace framework
