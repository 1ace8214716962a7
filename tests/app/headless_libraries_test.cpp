#include <elf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shared libraries a short headless run loads, as the dynamic loader traces them. The run opens the
// options, whose version screen sends the request when an address is set.
std::string traced_loads(const std::string& environment) {
  const fs::path dir = fs::temp_directory_path() / ("haldo_loads_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The button shows once the prologue's first lines are up; a click before that is only a warning.
  std::ofstream(dir / "script.txt") << "1 click option_open_btn\n2 click option_open_btn\n"
                                       "3 click option_open_btn\n4 click option_open_btn\n";
  const std::string command = "env " + environment + " LD_DEBUG=files " + HALDO_BINARY_DIR +
                              "/src/haldo --headless --seconds 5 --data-dir " + (dir / "data").string() +
                              " --input " + (dir / "script.txt").string() + " >/dev/null 2>" +
                              (dir / "err").string();
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(dir / "err");
  std::string trace{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove_all(dir);
  return trace;
}

TEST(headless_libraries, no_window_libraries_and_libcurl_only_for_a_version_address) {
  const std::string plain = traced_loads("-u HALDO_VERSION_URL");
  ASSERT_NE(plain.find("file=libbox2d"), std::string::npos) << "the trace names what is loaded";
  ASSERT_NE(plain.find("home: open option"), std::string::npos) << "the version screen started";
  for (const char* library : {"libSDL2", "libasound", "libfontconfig", "libcurl", "libssl", "libgssapi"}) {
    EXPECT_EQ(plain.find(library), std::string::npos) << library;
  }

  const std::string with_address = traced_loads("HALDO_VERSION_URL=http://127.0.0.1:9/version");
  ASSERT_NE(with_address.find("version_check_http: fetch"), std::string::npos) << "the request was sent";
  EXPECT_NE(with_address.find("file=libcurl"), std::string::npos);
  EXPECT_EQ(with_address.find("libSDL2"), std::string::npos);
}

// The size of the named section of an ELF file, or 0 when it has none.
std::uint64_t section_size(const fs::path& file, const char* name) {
  std::ifstream in(file, std::ios::binary);
  const auto read_at = [&](std::uint64_t offset, void* out, std::size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(static_cast<char*>(out), static_cast<std::streamsize>(size)));
  };
  Elf64_Ehdr header{};
  if (!read_at(0, &header, sizeof header) || header.e_shstrndx >= header.e_shnum) {
    return 0;
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!read_at(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    return 0;
  }
  std::string names(sections[header.e_shstrndx].sh_size, '\0');
  if (!read_at(sections[header.e_shstrndx].sh_offset, names.data(), names.size())) {
    return 0;
  }
  for (const Elf64_Shdr& s : sections) {
    if (s.sh_name < names.size() && std::strcmp(names.c_str() + s.sh_name, name) == 0) {
      return s.sh_size;
    }
  }
  return 0;
}

// The loader writes every address held in read-only data into it, which copies each page of it at every
// start. The story's step tables hold their names in place, so that part stays small.
TEST(headless_libraries, the_program_has_little_read_only_data_to_relocate) {
  const fs::path program = fs::path(HALDO_BINARY_DIR) / "src" / "haldo";
  ASSERT_GT(section_size(program, ".text"), 0u) << "the program's sections are read";
  EXPECT_LT(section_size(program, ".data.rel.ro"), 256u * 1024) << program;
}

}  // namespace
