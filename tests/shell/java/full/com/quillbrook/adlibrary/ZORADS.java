package com.quillbrook.adlibrary;

import java.util.ArrayList;
import java.util.List;

// Stands in for the platform services: records every call; the banner height is set by the test.
public class ZORADS {
    static final List<String> calls = new ArrayList<>();
    public static int bannerHeight = 0;
    public static boolean throwNext = false;

    private static void note(String method) {
        calls.add(method);
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("thrown by " + method);
        }
    }

    public static void showBannerAd() { note("showBannerAd"); }
    public static void hideBannerAd() { note("hideBannerAd"); }
    public static void showRectBannerAd() { note("showRectBannerAd"); }
    public static void hideRectBannerAd() { note("hideRectBannerAd"); }
    public static void showInterstitialAd() { note("showInterstitialAd"); }
    public static void showRewardedVideo() { note("showRewardedVideo"); }
    public static void showMoreGames() { note("showMoreGames"); }
    public static int getBannerHeight() {
        note("getBannerHeight");
        return bannerHeight;
    }

    public static native void rewardCompleted();
    public static native void rewardClosed();

    // Loads the game's library as the app does, then reports a finished and a closed video.
    public static void loadAndReward(String path) {
        System.load(path);
        rewardCompleted();
        rewardClosed();
        calls.add("rewarded");
    }

    public static String callsText() { return String.join(",", calls); }
    public static void clear() { calls.clear(); }
}
