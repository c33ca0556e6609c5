#pragma once
// The analytics reporter on the game manager's object: a finished chapter becomes the event "Lv1Done" with
// the integer parameter "Level", written to the platform's analytics sink and flushed at once.
//
// - Who calls it: the wagon scripts, with 2 (the second wagon's overload), 3 (the third wagon's end) and 4
//   (the fourth wagon's wheels).

#include "platform/core/Component.h"

namespace umbravox {

class CustomAnalytics : public engine::Component {
  public:
    static constexpr const char* kChapterDone = "Lv1Done";
    static constexpr const char* kLevelParam = "Level";

    void Lv1Done(int mnivel);
};

}  // namespace umbravox
