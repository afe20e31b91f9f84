// SPDX-License-Identifier: MIT
#pragma once
// The window's key presses as the report box knows them.

#include "dialogue/report_dialog.h"
#include "x11/key_translation.h"

ReportKey reportKeyOf(const PressedKey& press);
