#include "shell/game_state_report.h"

#include <array>
#include <concepts>
#include <sstream>
#include <string>

#include "sprites/game_state.h"
#include "sprites/game_state_fields.h"
#include "toolkit/mouse.h"

namespace {

// One "name=value" line for each value; a record gives a line for each of its fields that a
// reader follows, as "name.Field", and an array for each element, as "name[i]".
class Report {
 public:
  void Add(const std::string& name, bool value) {
    out_ << name << '=' << (value ? "true" : "false") << '\n';
  }
  template <std::integral T>
  void Add(const std::string& name, T value) {
    out_ << name << '=' << static_cast<long>(value) << '\n';
  }
  void Add(const std::string& name, double value) { out_ << name << '=' << value << '\n'; }
  void Add(const std::string& name, const std::string& value) {
    out_ << name << '=' << value << '\n';
  }
  // A heap block is reported only as there or not: its address means nothing to a reader.
  template <class T>
  void Add(const std::string& name, T* block) {
    Add(name, std::string(block ? "loaded" : "empty"));
  }
  void Add(const std::string& name, Mission mission) { Add(name, static_cast<int>(mission)); }
  void Add(const std::string& name, BattleLoop loop) {
    Add(name, std::string(loop == BattleLoop::Battle ? "battle"
                          : loop == BattleLoop::Boss ? "boss"
                                                     : "none"));
  }
  void Add(const std::string& name, const StoredProgress& values) {
    Add(name + ".crosshairColour", values.crosshairColour);
    Add(name + ".soundOn", values.soundOn);
    Add(name + ".progress", values.progress);
  }
  void Add(const std::string& name, const TimeOfDay& time) {
    Add(name + ".Hour", time.Hour);
    Add(name + ".Minute", time.Minute);
    Add(name + ".Second", time.Second);
    Add(name + ".Hundredths", time.Hundredths);
  }
  void Add(const std::string& name, const Tank& tank) {
    Add(name + ".X", tank.X);
    Add(name + ".Y", tank.Y);
    Add(name + ".Alive", tank.Alive);
  }
  void Add(const std::string& name, const Helicopter& helicopter) {
    Add(name + ".X", helicopter.X);
    Add(name + ".Y", helicopter.Y);
    Add(name + ".Age", helicopter.Age);
    Add(name + ".Alive", helicopter.Alive);
    Add(name + ".Far", helicopter.Far);
  }
  void Add(const std::string& name, const WeakPoint& point) {
    AddPosition(name, point);
    Add(name + ".Destroyed", point.Destroyed);
  }
  void Add(const std::string& name, const HotArea& area) {
    Add(name + ".Left", area.Left);
    Add(name + ".Top", area.Top);
    Add(name + ".Right", area.Right);
    Add(name + ".Bottom", area.Bottom);
  }
  void Add(const std::string& name, const HillPoint& point) {
    Add(name + ".X", point.X);
    Add(name + ".Y", point.Y);
  }
  // Of a control, its place, size and state, which a script waits for; its label or caption
  // and margin stay as its screen made them.
  void Add(const std::string& name, const CheckBox& box) {
    AddPosition(name, box);
    Add(name + ".Ticked", box.Ticked);
  }
  void Add(const std::string& name, const PushButton& button) {
    AddPosition(name, button);
    Add(name + ".Width", button.Width);
    Add(name + ".Height", button.Height);
  }
  template <class T, std::size_t N>
  void Add(const std::string& name, const std::array<T, N>& slots) {
    for (std::size_t i = 0; i < N; ++i) Add(name + '[' + std::to_string(i) + ']', slots[i]);
  }
  std::string Text() const { return out_.str(); }

 private:
  void AddPosition(const std::string& name, const ScreenObject& object) {
    Add(name + ".X", object.X);
    Add(name + ".Y", object.Y);
  }

  std::ostringstream out_;
};

}  // namespace

std::string GameStateReport() {
  Report r;
  VisitGameStateFields(game, [&r](const char* name, const auto& field) { r.Add(name, field); });
  r.Add("mouseX", mouseX);
  r.Add("mouseY", mouseY);
  r.Add("mouseButton", mouseButton);
  r.Add("pointerShown", pointerShown);
  return r.Text();
}
