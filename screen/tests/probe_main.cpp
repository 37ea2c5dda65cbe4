// A small pair of programs for scripted runs: Probe draws a test picture and
// answers keys, logging the digits, points, Enters and cursor keys it reads;
// Second is what Probe hands over to. In Probe F1 is armed without a handler
// (swallowed) and F10 ends.
#include <chrono>
#include <thread>
#include <utility>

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

// Turns each pixel of the picture's outermost rows and columns to colour 15 minus
// its own: a change on every row, from the first column to the last.
void InvertBorder() {
  for (int x = 0; x < scr::kWidth; ++x)
    for (int y : {0, scr::kHeight - 1}) scr::SetPixel(x, y, 15 - scr::ReadPixel(x, y));
  for (int y = 1; y < scr::kHeight - 1; ++y)
    for (int x : {0, scr::kWidth - 1}) scr::SetPixel(x, y, 15 - scr::ReadPixel(x, y));
}

const std::pair<const std::string&, const char*> kNamedKeys[] = {
    {scr::key::kEnter, "Enter"},   {scr::key::kUp, "Up"},      {scr::key::kDown, "Down"}, {scr::key::kLeft, "Left"},
    {scr::key::kRight, "Right"},   {scr::key::kHome, "Home"},  {scr::key::kEnd, "End"},   {scr::key::kPageUp, "PgUp"},
    {scr::key::kPageDown, "PgDn"}, {scr::key::kInsert, "Ins"}, {scr::key::kDelete, "Del"}};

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
    if (k == "x") InvertBorder();
    // Keys read as typed: a digit, a point, Enter or a cursor key goes to the log.
    if (k.size() == 1 && ((k[0] >= '0' && k[0] <= '9') || k[0] == '.')) scr::LogEvent("read " + k);
    for (const auto& [code, name] : kNamedKeys)
      if (k == code) scr::LogEvent(std::string("read ") + name);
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
