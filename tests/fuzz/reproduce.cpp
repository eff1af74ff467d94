// The driver of a fuzz target built without libFuzzer: runs the target once
// on every file named and on every file of every folder named, so the corpus
// (crash inputs included) is replayed as an ordinary test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> archivos;
  for (int i = 1; i < argc; ++i) {
    fs::path p(argv[i]);
    if (fs::is_directory(p)) {
      for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file()) archivos.push_back(e.path());
    } else {
      archivos.push_back(p);
    }
  }
  std::sort(archivos.begin(), archivos.end());
  if (archivos.empty()) {
    std::fprintf(stderr, "sin entradas que repetir\n");
    return 1;
  }
  for (const fs::path& p : archivos) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "no se puede leer %s\n", p.c_str());
      return 1;
    }
    std::vector<uint8_t> datos((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(datos.data(), datos.size());
  }
  std::printf("%zu entradas sin fallos\n", archivos.size());
  return 0;
}
