#include <cstdio>

int main() {
    std::puts("The store is ready.");
    return 0;
}
