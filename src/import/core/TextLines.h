#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace importcore {

// A statement file's text cut into lines. Bytes are Windows-1252 unless the
// whole file is valid UTF-8 and uses multi-byte characters. Lines end in
// LF or CR LF; a line's length never counts its end, and a file's last line
// end opens no further line. Throws ReadError for an empty file and for
// bytes that are no text (a NUL). A line is decoded when it is asked for,
// so that a large file is never held twice.
class TextLines {
public:
    explicit TextLines(const QByteArray& bytes);

    int count() const { return int(m_lines.size()); }
    // Index from 0, without its end; valid until the next call.
    QStringView line(int index) const;
    bool isUtf8() const { return m_utf8; }
    // Some character needs two UTF-16 units, so columns are not indexes.
    bool hasWideCharacters() const { return m_wide; }

private:
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    QByteArray m_bytes;
    std::vector<Span> m_lines; // in bytes
    bool m_utf8 = false;
    bool m_wide = false;
    bool m_c1 = false; // has bytes where Windows-1252 is not Latin-1
    mutable QString m_line;
};

// One line of a fixed-width file, read by columns counted in characters
// from 1.
class FixedLine {
public:
    FixedLine(QStringView text, int number, bool wide);

    int number() const { return m_number; } // line of the file, from 1
    int length() const { return m_length; }
    // Columns first to last, both included; the line must be long enough.
    QStringView columns(int first, int last) const;
    QStringView column(int at) const { return columns(at, at); }

private:
    qsizetype offset(int column) const; // UTF-16 index of a 1-based column

    QStringView m_text;
    int m_number;
    int m_length;
    std::vector<qsizetype> m_offsets; // only for lines with wide characters
};

} // namespace importcore
