#include "import/core/StatementSource.h"
#include "import/core/Texto.h"

#include "import/core/StatementFile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace importcore {

namespace {

[[noreturn]] void refuse(const QString& message) {
    throw ReadError(0, 0, message);
}

} // namespace

QByteArray readStatementFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        refuse(Texto::tr("Arquivo Inexistente !"));
    if (info.isDir())
        refuse(Texto::tr("O caminho informado é uma pasta, não um arquivo!"));
    // Opening a pipe waits for a writer, and a device may never end: only a
    // regular file (or a link to one) is read.
    std::error_code error;
    if (std::filesystem::status(QFile::encodeName(path).toStdString(), error).type() !=
        std::filesystem::file_type::regular)
        refuse(Texto::tr("O caminho informado não é um arquivo comum (pipe, dispositivo ou "
                         "soquete)!"));
    if (info.size() > MaxStatementFileBytes)
        refuse(Texto::tr("O arquivo é grande demais para ser importado (limite de %1 MB)!")
                   .arg(MaxStatementFileBytes / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(Texto::tr("Não foi possível ler o arquivo: %1").arg(file.errorString()));
    // Read one byte past the limit: a file may grow after the size was asked.
    QByteArray bytes = file.read(MaxStatementFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        refuse(Texto::tr("Não foi possível ler o arquivo: %1").arg(file.errorString()));
    if (bytes.size() > MaxStatementFileBytes)
        refuse(Texto::tr("O arquivo é grande demais para ser importado (limite de %1 MB)!")
                   .arg(MaxStatementFileBytes / (1024 * 1024)));
    if (bytes.isEmpty())
        refuse(Texto::tr("O arquivo está vazio!"));
    return bytes;
}

} // namespace importcore
