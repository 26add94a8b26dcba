#pragma once

// How a refresh of the video list goes, for the screen that shows it to word. The refresh reports it; it
// never says how.
namespace oskelund {

struct VideoListOutcome {
    enum Kind {
        Loading, // a page came, and another is asked for
        Loaded,  // the refresh ended well
        Failed,  // the last stored list stays in use
    };

    Kind kind;
    int videos = 0; // the ids fetched so far

    bool operator==(const VideoListOutcome&) const = default;
};

} // namespace oskelund
