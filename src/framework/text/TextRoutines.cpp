/*
 * Trims, pads and replaces characters, returning new strings and leaving the arguments unchanged.
 */
#include "framework/text/TextRoutines.h"

namespace framework {

QString TiraBrancosDireita(const QString& text) {
    qsizetype end = text.size();
    // The bound comes first, so a text of blanks only ends at 0 and gives an empty string.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString TiraBrancosEsquerda(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

QString TiraBrancos(const QString& text) {
    return TiraBrancosEsquerda(TiraBrancosDireita(text));
}

QString RepeteCaractere(QChar character, int count) {
    // CompletaZeros() relies on this guard: "12345" to width 3 asks for -2 zeros and comes back
    // uncut.
    return count > 0 ? QString(count, character) : QString();
}

QString CompletaZeros(const QString& text, int width) {
    return RepeteCaractere(QLatin1Char('0'), width - int(text.size())) + TiraBrancos(text);
}

QString TrocaCaractere(const QString& text, QChar oldCharacter, QChar newCharacter) {
    QString result = text;
    result.replace(oldCharacter, newCharacter);
    return result;
}

} // namespace framework
