#pragma once

#include "import/core/StatementFile.h"

#include <QByteArray>

#include <optional>

namespace importcore {

// The layout a statement file is written in, from its content: an OFX
// header or <OFX> tag; an ISO 20022 statement or report; SWIFT MT940
// fields; otherwise the length most of its lines have, 240
// columns for FEBRABAN and 200 for the module's TXT layout. Nothing when
// neither fits. Throws ReadError for bytes that are no text.
std::optional<Layout> guessLayout(const QByteArray& bytes);

// "febraban", "txt", "ofx", "camt" or "mt940".
QString layoutName(Layout layout);

} // namespace importcore
