#pragma once

namespace rl {

class TRLCustomControl;

// What a site does with its plain controls when it opens its surface, in
// creation order: first decide and size every one (WillPrint, then
// FitBounds), then record those that print (Render, then AfterPrint). Child
// sites are left to the site's own rules.
void PrintPlainControls(const TRLCustomControl& site);

}  // namespace rl
