/* The start-up benchmark's yardstick: a static C program that does what a program of mixmate
   does before its first screen, and no more. It puts the terminal in raw mode, draws an
   80 x 25 screen of coloured text ending in "Enter Choice" in one write, and waits for a key. */
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

int main(void) {
  struct termios raw;
  if (tcgetattr(STDIN_FILENO, &raw) == 0) {
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  }
  static char frame[16384];
  size_t used = 0;
  used += (size_t)snprintf(frame + used, sizeof frame - used, "\033[?25l\033[H\033[2J");
  for (int row = 1; row <= 25; ++row) {
    used += (size_t)snprintf(frame + used, sizeof frame - used, "\033[%d;1H\033[22;%d;44m", row,
                             90 + row % 8);
    for (int column = 0; column < 80; ++column) frame[used++] = (char)('A' + (row + column) % 26);
  }
  used += (size_t)snprintf(frame + used, sizeof frame - used, "\033[21;44HEnter Choice");
  if (write(STDOUT_FILENO, frame, used) != (ssize_t)used) return 1;
  char key;
  return read(STDIN_FILENO, &key, 1) == 1 ? 0 : 1;
}
