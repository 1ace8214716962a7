#include <cstdio>

int main() {
  std::fprintf(stderr, "haldo: not built yet\n");
  return 2;
}
