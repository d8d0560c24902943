#pragma once

#include "foundation/core/SceneSingleton.h"

namespace Pellagon {

// The background music. Headless there is no audio device: the manager keeps whether the music
// plays and logs each change; the clips and sound effects arrive with the mixer.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    void StartBgm();  // looped
    void StopBgm();
    bool IsBgmPlaying() const { return bgmPlaying_; }

private:
    bool bgmPlaying_ = false;
};

}  // namespace Pellagon
