package com.quillbrook.adlibrary;

import java.util.ArrayList;
import java.util.List;

// Platform services of an older app: no more-games page and no banner height.
public class ZORADS {
    static final List<String> calls = new ArrayList<>();

    public static void showBannerAd() { calls.add("showBannerAd"); }
    public static void hideBannerAd() { calls.add("hideBannerAd"); }
    public static void showRectBannerAd() { calls.add("showRectBannerAd"); }
    public static void hideRectBannerAd() { calls.add("hideRectBannerAd"); }
    public static void showInterstitialAd() { calls.add("showInterstitialAd"); }
    public static void showRewardedVideo() { calls.add("showRewardedVideo"); }
    // The same name with another signature must not be taken for the real one.
    public static long getBannerHeight(int unused) { return 77; }

    public static String callsText() { return String.join(",", calls); }
    public static void clear() { calls.clear(); }
}
