// SPDX-License-Identifier: MIT
#pragma once
// The window's key presses as the report box knows them.

#include <SDL.h>

#include "dialogue/report_dialog.h"

ReportKey reportKeyOf(const SDL_Keysym& key);
