// SPDX-License-Identifier: MIT
// The modifier combinations the key tables' tests press, named once for
// every face's tests so that none spells a combination by the field order.
#pragma once

#include "host/key_stroke.h"

namespace modifier_sets {

inline constexpr KeyModifiers None{};
inline constexpr KeyModifiers Shift{.shift = true};
inline constexpr KeyModifiers Ctrl{.ctrl = true};
inline constexpr KeyModifiers Alt{.alt = true};
inline constexpr KeyModifiers CtrlShift{.shift = true, .ctrl = true};
inline constexpr KeyModifiers CtrlAlt{.ctrl = true, .alt = true};
inline constexpr KeyModifiers AltGraph{.altGraph = true};
inline constexpr KeyModifiers CtrlAltGraph{.ctrl = true, .altGraph = true};
inline constexpr KeyModifiers Meta{.meta = true};
inline constexpr KeyModifiers NumLock{.numLock = true};

}  // namespace modifier_sets
