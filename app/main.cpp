#include <cstdio>

int main(int argc, char** argv) {
  std::printf("KORVENTA\n");
  return 0;
}
