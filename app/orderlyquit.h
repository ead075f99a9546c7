#pragma once

// The end of an orderly run, called from the application's aboutToQuit:
// the preview sweep, workers and disk writer are stopped and joined first,
// so that a render that crashes until then still leaves the render marker
// for the next start; only then is the marker cleared, and earlier render
// crashes that no verification explained are forgotten, unless this run's
// previews stayed paused.
void finishPreviewWorkAtQuit();
