// The bridge to the Java platform services: ads, the banner height and the more-games page, each a
// static Java call. A class or method that cannot be found makes the call do nothing (a number it
// should return reads 0). Main thread only.
#pragma once

#include <jni.h>

class ZORADS {
  public:
    static constexpr const char* kClassPath = "com/quillbrook/adlibrary/ZORADS";
    // The app's Java activity, which carries the analytics call.
    static constexpr const char* kActivityClassPath = "com/quillbrook/fernwick/AppActivity";
    static constexpr const char* kMoreGamesEvent = "zor_more_game";

    static void ShowBannerAd();
    static void HideBannerAd();
    static void ShowRectBannerAd();
    static void HideRectBannerAd();
    static void ShowInterstitialAd();
    static void ShowRewardedVideo();
    // Banner height in pixels; 0 when it cannot be asked.
    static int GetBannerHeight();
    // Opens the more-games page, then reports the "zor_more_game" event (even when the first call
    // could not be made).
    static void ShowMoreGames();
};

// Called by the Java side when a rewarded video ends or is closed; no reward depends on them.
extern "C" {
JNIEXPORT void JNICALL Java_com_quillbrook_adlibrary_ZORADS_rewardCompleted(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_quillbrook_adlibrary_ZORADS_rewardClosed(JNIEnv* env, jclass cls);
}
