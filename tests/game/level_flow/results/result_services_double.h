/*
 * Takes the place of the ad and review services for as long as it lives, answering from its public
 * fields and noting requests in calls. The constructor registers it and the destructor resets
 * ResultServices, so it must outlive the code that uses the services. Callbacks run inside the
 * request itself, which lets tests check results without waiting.
 */
#pragma once
// A stand-in for the ad layer and the review flow that answers every
// request and records what it was asked.

#include <functional>
#include <string>
#include <vector>

#include "game/level_flow/results/result_services.h"

namespace game::test_support {

struct ServicesDouble : IResultAds, IAppReview {
    std::string channel = "huawei";
    bool adReady = true;
    bool watchToTheEnd = true;
    std::vector<std::string> calls;

    ServicesDouble() {
        ResultServices::SetAds(this);
        ResultServices::SetReview(this);
    }
    // Resets both services whoever set them, so destroying a second double also unregisters the
    // first.
    ~ServicesDouble() override { ResultServices::Reset(); }

    std::string Channel() const override { return channel; }
    void MarkLevelSucceeded() override { calls.push_back("SUCCESS"); }
    bool IsAdReady(const std::string& position) override {
        calls.push_back("ready?" + position);
        return adReady;
    }
    void OpenAd(const std::string& position, std::function<void()> onRewarded) override {
        calls.push_back("video " + position);
        // When the video is not watched to the end, the callback is dropped and never called
        // later.
        if (watchToTheEnd) onRewarded();
    }
    void OpenPlaqueAd(const std::string& position, std::function<void()> onClosed, bool stageControl) override {
        calls.push_back("interstitial " + position + (stageControl ? " staged" : ""));
        onClosed();
    }
    void GameInfoTj(int result, int again, int doubled) override {
        // The three numbers are joined without separators: 1, 0 and 0 give "stat 100".
        calls.push_back("stat " + std::to_string(result) + std::to_string(again) + std::to_string(doubled));
    }
    void OpenNativeAd() override { calls.push_back("native open"); }
    void CloseNativeAd() override { calls.push_back("native close"); }
    void RequestReviewInfoObject() override { calls.push_back("review info"); }
    void LaunchReviewFlow() override { calls.push_back("review flow"); }
};

} // namespace game::test_support
