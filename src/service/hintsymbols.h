#pragma once

#include <QChar>

// The symbols by which hint and help texts name the keys.
namespace HintSymbol {

// The select key.
constexpr QChar CheckMark(0x2713);
// The back key: a hooked arrow the display font draws.
constexpr QChar BackArrow(0x21A9);

} // namespace HintSymbol
