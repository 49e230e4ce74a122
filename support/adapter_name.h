// The display adapter as the video BIOS names it.
#pragma once

#include <string>

// "Hercules", "CGA", "EGA", "VGA", "MCGA", or the edition's word for
// unknown ("neznamy" in Czech) when the BIOS does not tell.
std::string AdapterName();
