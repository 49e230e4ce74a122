// The crash: the damaged cockpit with its eject lever, then the ejection or the wreck.
#pragma once

// From the player shot down (PlayerHit done) to the last page of the story. Pulling the lever
// in time saves the pilot; too late costs 10 points, but never below 0. Nothing is saved.
void Crash();
