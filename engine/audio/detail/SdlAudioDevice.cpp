#include "engine/audio/detail/SdlAudioDevice.h"

#include <SDL.h>

#include <span>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;  // about 12 ms at 44.1 kHz: short enough that a tap sounds at once

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound system (") + SDL_GetError() + "); the game stays silent.");
    return nullptr;
  }
  auto device = std::make_unique<SdlAudioDevice>(AudioClip::kDefaultSampleRate);
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kDefaultSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Fill;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to what the card takes, so the mixer's format always holds.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->device_ == 0) {
    Log::Warning(std::string("Audio: cannot open a sound device (") + SDL_GetError() +
                 "); the game stays silent.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device->device_, 0);
  Log::Info(std::string("Audio: playing through \"") + SDL_GetCurrentAudioDriver() + "\".");
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  // Closing waits for the callback to return, so the mixer outlives its last use.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  mixer_.Play(std::move(clip), volume);
}

void SdlAudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* samples = reinterpret_cast<float*>(stream);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
  static_cast<SdlAudioDevice*>(self)->mixer_.Mix(std::span<float>(samples, count));
}

}  // namespace engine
