// tiberon: the game. Until the screens land it only reports how to play a level.
#include <cstdio>

int main(int, char**) {
    std::printf("Tiberon: screens are not built yet; use tiberon-tool play LEVEL.\n");
    return 0;
}
