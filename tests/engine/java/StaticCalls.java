// Static methods the native side looks up in its tests.
public class StaticCalls {
    static int calls = 0;

    public static int answer() {
        return 42;
    }

    public static void record(String what) {
        calls++;
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose");
    }
}
