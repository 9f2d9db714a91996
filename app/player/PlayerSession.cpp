/*
 * Builds the input sources and the recorder from the options and runs them around the engine's
 * frames. Start either returns a session with everything open or fails as a whole. BeforeFrame
 * then queues input from the source that was chosen, and Finish reports the totals.
 */
#include "app/player/PlayerSession.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace tapfit {

bool PlayerSession::Wanted(const PlayerOptions& options) {
  return !options.autoplay.empty() || !options.record.empty() || !options.replay.empty();
}

std::unique_ptr<PlayerSession> PlayerSession::Start(const PlayerOptions& options, engine::Engine& engine,
                                                    std::string& error) {
  // The session's summary is already listening to level events here; an early return destroys the
  // session and so detaches it.
  auto session = std::make_unique<PlayerSession>(engine);
  if (!options.autoplay.empty() && !options.replay.empty()) {
    error = "--autoplay and --replay cannot be used together";
    return nullptr;
  }
  if (!options.autoplay.empty()) {
    const std::optional<AutoPlayMode> mode = AutoPlayer::ParseMode(options.autoplay);
    if (!mode) {
      error = "--autoplay must be perfect, miss or random, not \"" + options.autoplay + "\"";
      return nullptr;
    }
    session->autoPlayer_ = std::make_unique<AutoPlayer>(*mode, options.seed);
  }
  if (!options.replay.empty()) {
    session->replayer_ = InputReplayer::Load(options.replay, error);
    if (!session->replayer_) return nullptr;
  }
  // Opened last because opening empties the file: a bad option or replay file fails before an
  // older recording is lost.
  if (!options.record.empty()) {
    session->recorder_ = InputRecorder::Open(options.record, engine.GetInput(), engine.GetClock(), error);
    if (!session->recorder_) return nullptr;
  }
  return session;
}

void PlayerSession::BeforeFrame() {
  engine::InputState& input = engine_.GetInput();
  // The same plus one as in InputRecorder::Record, so a report is queued ahead of the step it was
  // recorded for.
  if (replayer_) replayer_->FeedFrame(engine_.GetClock().FrameCount() + 1, input);
  if (autoPlayer_) autoPlayer_->BeforeFrame(input);
}

std::string PlayerSession::Label() const {
  if (autoPlayer_) return "autoplay " + std::string(AutoPlayer::ModeName(autoPlayer_->Mode()));
  if (replayer_) return "replay";
  return "play";
}

bool PlayerSession::Finish(std::FILE* out, std::string& error) {
  // Leftover records only warn and do not change the result: with 7 of 10 fed, the warning says 3
  // of 10.
  if (replayer_ && !replayer_->Finished())
    engine::Log::Warning("replay: the run ended with " +
                         std::to_string(replayer_->Count() - replayer_->Fed()) + " of " +
                         std::to_string(replayer_->Count()) + " input records not played");
  std::fprintf(out, "%s: %s\n", Label().c_str(), summary_.Text().c_str());
  // Without a recorder the result is true and the error text is left alone.
  return !recorder_ || recorder_->Flush(error);
}

}  // namespace tapfit
