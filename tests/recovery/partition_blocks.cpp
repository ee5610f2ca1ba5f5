// Prints, for the crash test, the results list's block of each partition it enters: for each
// length given, one layer of 10 cm of the chooser's first material on 2.5 m, at 22 and -12 degrees,
// computed as "Пресметни" computes it. Blocks end with a line "=".
#include <cstdio>
#include <string>

#include "building.h"
#include "fake_window.h"
#include "layer_register.h"
#include "partition_entry.h"
#include "utf8.h"

int main(int argc, char* argv[]) {
  using namespace brevando;
  for (int i = 1; i < argc; ++i) {
    testing::FakeWindow window;
    LayerRegister layers;
    Building building;
    const std::string length = argv[i];
    window.SetText(TextBox::Text1, std::u16string(length.begin(), length.end()));
    window.SetText(TextBox::Text2, u"2.5");
    window.SetText(TextBox::Text3, u"10");
    window.SetText(TextBox::Text4, u"22");
    window.SetText(TextBox::Text5, u"-12");
    Command4_Click(window, layers);
    Command1_Click(window, layers, building);
    for (const std::u16string& line : window.List(ListBox::List2)) {
      std::printf("%s\n", testing::Utf8(line).c_str());
    }
    std::printf("=\n");
  }
}
