#include "terminal/key_reader.h"

#include <curses.h>

void readWaitingKeys(TerminalKeyTranslator& translator, const std::function<void(const TerminalInput&)>& take) {
  wint_t value = 0;
  int status = 0;
  while ((status = get_wch(&value)) != ERR) {
    take(translator.translate(TerminalRead{status == KEY_CODE_YES, static_cast<int>(value)}));
  }
  take(translator.endOfInput());
}
