// A small pair of programs for scripted runs: Probe draws a test picture and
// answers keys, logging the digits and Enters it reads; Second is what Probe
// hands over to. In Probe F1 is armed without a handler (swallowed) and F10 ends.
#include <chrono>
#include <thread>

#include "screen/runner.h"
#include "screen/screen.h"

namespace {

void DrawPicture() {
  for (int c = 0; c < 16; ++c) scr::FilledBox(c * 40, 0, c * 40 + 39, 39, c);
  scr::Line(0, 479, 639, 50, 14);
  scr::Circle(320, 240, 4, 12);
  scr::BoxOutline(100, 100, 200, 150, 10);
  scr::Fill(150, 125, 3, 10);
  scr::Locate(20, 10);
  scr::SetTextColour(15);
  scr::Print(scr::Cp437("Probe: é è ° ²"));
}

void End(void*) { scr::EndProgram(); }

// Steps of work that read no key.
void Work(long steps) {
  for (long i = 0; i != steps; ++i) scr::SetPixel(639, 0, static_cast<int>(i & 15));
}

void RunProbe() {
  scr::Arm(1);
  scr::AttachHandler(10, End);
  scr::Arm(10);
  scr::SetMode();
  DrawPicture();
  for (;;) {
    const std::string k = scr::WaitKey();
    if (k == "c") scr::StartProgram("Second.exe");
    if (k == "f") scr::StartProgram("Ferrolin.exe");
    if (k == "b") scr::Beep();
    if (k == "w") scr::Wait(3);
    if (k == "u") scr::Wait(), scr::Wait();  // two untimed waits in a row
    if (k == "q") scr::EndProgram();
    if (k == "p") scr::SetPixel(639, 479, 13);
    if (k == "g") {  // long log lines: 500 of 5000 times the next key read, 0.2 ms apart
      const std::string c = scr::WaitKey();
      for (int i = 0; i < 500; ++i) {
        scr::LogEvent(std::string(5000, c[0]));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    if (k == "l") Work(500000);  // a long piece of work, then keys are read again
    if (k == "n") Work(-1);      // work without end that never reads a key
    // Keys read as typed: a digit or Enter goes to the log.
    if (k == scr::key::kEnter) scr::LogEvent("read Enter");
    if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') scr::LogEvent("read " + k);
  }
}

void RunSecond() {
  scr::SetMode();
  scr::Locate(1, 1);
  scr::SetTextColour(10);
  scr::Print("Second");
  for (;;) {
    if (scr::WaitKey() == "q") scr::EndProgram();
  }
}

const scr::ProgramEntry kPrograms[] = {{"Probe", &RunProbe}, {"Second", &RunSecond}};

}  // namespace

int main(int argc, char** argv) { return scr::RunPackage(argc, argv, kPrograms); }
