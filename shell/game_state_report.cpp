#include <sstream>
#include <string>

#include "shell/game_state_report.h"
#include "sprites/game_state.h"
#include "toolkit/mouse.h"

namespace {

class Report {
 public:
  void Add(const std::string& name, long value) { out_ << name << '=' << value << '\n'; }
  void Add(const std::string& name, bool value) {
    out_ << name << '=' << (value ? "true" : "false") << '\n';
  }
  void Add(const std::string& name, double value) { out_ << name << '=' << value << '\n'; }
  void Add(const std::string& name, const std::string& value) {
    out_ << name << '=' << value << '\n';
  }
  // A heap block is reported only as there or not: its address means nothing to a reader.
  void AddBlock(const std::string& name, const void* block) {
    Add(name, std::string(block ? "loaded" : "empty"));
  }
  void Add(const std::string& name, const TimeOfDay& time) {
    Add(name + ".Hour", long{time.Hour});
    Add(name + ".Minute", long{time.Minute});
    Add(name + ".Second", long{time.Second});
    Add(name + ".Hundredths", long{time.Hundredths});
  }
  void AddPosition(const std::string& name, const ScreenObject& object) {
    Add(name + ".X", long{object.X});
    Add(name + ".Y", long{object.Y});
  }
  void AddCheckBox(const std::string& name, const CheckBox& box) {
    AddPosition(name, box);
    Add(name + ".Ticked", box.Ticked);
  }
  std::string Text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

std::string Slot(const char* array, std::size_t index) {
  return std::string(array) + '[' + std::to_string(index) + ']';
}

}  // namespace

std::string GameStateReport() {
  Report r;
  r.Add("soundOn", game.soundOn);
  r.Add("machineGun", game.machineGun);
  r.Add("crosshairColour", long{game.crosshairColour});
  r.Add("progress", long{game.progress});
  r.Add("mission", static_cast<long>(game.mission));
  r.Add("lastKey", long{game.lastKey});

  r.Add("score", long{game.score});
  r.Add("tanksPassed", long{game.tanksPassed});
  r.Add("activeSlots", long{game.activeSlots});
  r.Add("waveTicks", long{game.waveTicks});
  r.Add("weakPointsLeft", long{game.weakPointsLeft});
  r.Add("playerDown", game.playerDown);
  r.Add("buttonReleased", game.buttonReleased);
  r.Add("battleLoop", std::string(game.battleLoop == BattleLoop::Battle ? "battle"
                                  : game.battleLoop == BattleLoop::Boss ? "boss"
                                                                        : "none"));
  r.Add("counter", long{game.counter});
  r.Add("tickStart", game.tickStart);
  r.Add("tickNow", game.tickNow);
  for (std::size_t i = 0; i < game.tanks.size(); ++i) {
    const Tank& tank = game.tanks[i];
    r.Add(Slot("tanks", i) + ".X", long{tank.X});
    r.Add(Slot("tanks", i) + ".Y", long{tank.Y});
    r.Add(Slot("tanks", i) + ".Alive", tank.Alive);
  }
  for (std::size_t i = 0; i < game.helicopters.size(); ++i) {
    const Helicopter& helicopter = game.helicopters[i];
    r.Add(Slot("helicopters", i) + ".X", long{helicopter.X});
    r.Add(Slot("helicopters", i) + ".Y", long{helicopter.Y});
    r.Add(Slot("helicopters", i) + ".Age", long{helicopter.Age});
    r.Add(Slot("helicopters", i) + ".Alive", helicopter.Alive);
    r.Add(Slot("helicopters", i) + ".Far", helicopter.Far);
  }
  for (std::size_t i = 0; i < game.weakPoints.size(); ++i) {
    r.AddPosition(Slot("weakPoints", i), game.weakPoints[i]);
    r.Add(Slot("weakPoints", i) + ".Destroyed", game.weakPoints[i].Destroyed);
  }
  r.Add("ejectLever.Left", long{game.ejectLever.Left});
  r.Add("ejectLever.Top", long{game.ejectLever.Top});
  r.Add("ejectLever.Right", long{game.ejectLever.Right});
  r.Add("ejectLever.Bottom", long{game.ejectLever.Bottom});

  r.Add("crosshairX", long{game.crosshairX});
  r.Add("crosshairY", long{game.crosshairY});
  r.AddBlock("crosshairSave", game.crosshairSave);

  r.AddBlock("groundSprite", game.groundSprite);
  r.AddBlock("flyerSprite", game.flyerSprite);
  r.AddBlock("flyerBigSprite", game.flyerBigSprite);
  r.AddBlock("smallBlastSprite", game.smallBlastSprite);
  r.AddBlock("blastSprite", game.blastSprite);
  r.AddBlock("smallFlashSprite", game.smallFlashSprite);
  r.AddBlock("bigFlashSprite", game.bigFlashSprite);
  r.AddBlock("wideSprite", game.wideSprite);
  r.AddBlock("missileImage", game.missileImage);
  r.AddBlock("iraqLeaderSprite", game.iraqLeaderSprite);
  r.AddBlock("usLeaderSprite", game.usLeaderSprite);
  r.AddBlock("corpseSprite", game.corpseSprite);
  r.AddBlock("grenadeSprite", game.grenadeSprite);

  r.Add("iraqLives", long{game.iraqLives});
  r.Add("usLives", long{game.usLives});
  r.Add("wind", long{game.wind});
  r.Add("usPower", long{game.usPower});
  r.Add("iraqPower", long{game.iraqPower});
  r.Add("usLeaderX", long{game.usLeaderX});
  r.Add("iraqLeaderX", long{game.iraqLeaderX});
  r.Add("grenadeX", long{game.grenadeX});
  r.Add("grenadeY", long{game.grenadeY});
  r.Add("usAngle", game.usAngle);
  r.Add("iraqAngle", game.iraqAngle);
  r.Add("iraqHuman", game.iraqHuman);
  r.Add("usHuman", game.usHuman);
  r.Add("usTurn", game.usTurn);
  r.Add("grenadeBurst", game.grenadeBurst);
  r.Add("leaderHit", game.leaderHit);
  for (std::size_t i = 0; i < game.hillPoints.size(); ++i) {
    r.Add(Slot("hillPoints", i) + ".X", long{game.hillPoints[i].X});
    r.Add(Slot("hillPoints", i) + ".Y", long{game.hillPoints[i].Y});
  }
  r.AddCheckBox("iraqHumanBox", game.iraqHumanBox);
  r.AddCheckBox("usHumanBox", game.usHumanBox);
  r.AddPosition("startButton", game.startButton);
  r.Add("startButton.Width", long{game.startButton.Width});
  r.Add("startButton.Height", long{game.startButton.Height});

  r.Add("mouseX", long{mouseX});
  r.Add("mouseY", long{mouseY});
  r.Add("mouseButton", long{mouseButton});
  r.Add("pointerShown", pointerShown);
  return r.Text();
}
