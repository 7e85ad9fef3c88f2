package com.quillbrook.fernwick;

import java.util.ArrayList;
import java.util.List;

// Stands in for the app's activity: records the analytics events.
public class AppActivity {
    static final List<String> events = new ArrayList<>();

    public static void FirebaseEvent(String name) { events.add(name); }

    public static String eventsText() { return String.join(",", events); }
    public static void clear() { events.clear(); }
}
