// The text of the about list, one entry a line.
#include "resources/form_description.h"

namespace resources {

// The first entry repeats the version and the last one the month that Label27 shows in the about
// panel, so these texts change together.
const std::vector<std::string>& AboutLines() {
  // Built on the first call and then kept for the whole run: the about panel's description stores
  // its address (&AboutLines()), which a local list would leave dangling.
  static const std::vector<std::string> lines = {
      "Kelvane ver 1.02",
      "",
      "Design and programming: the Kelvane team.",
      "",
      "This program is an utility for those who use USBAdvance or USBExtreme",
      "in their Play Station 2.",
      "It creates, copies, converts, recovers and keeps in order",
      "the games of your USB drives.",
      "",
      "Thanks to everyone who helped: the testers who tried every",
      "version, the users who sent their lists of tested games,",
      "and the friends who suggested new options.",
      "",
      "Your opinions are welcome: send them as the README file of",
      "the Kelvane project explains.",
      "Enjoy your games.",
      "",
      "September 2008",
  };
  return lines;
}

}  // namespace resources
