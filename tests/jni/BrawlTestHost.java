import java.util.ArrayList;
import java.util.List;

/// Stands in for the phone's activity: records every call the game makes and answers the video
/// and exit requests the way the phone does, from a thread of its own.
public class BrawlTestHost {
    private static final List<String> calls = new ArrayList<>();

    static native void nativeHostCallback(String objectName, String method, String text);

    private static synchronized void record(String name, int arg) {
        calls.add(name + " " + arg);
    }

    /// Every call recorded so far, one "name arg" a line, and forgets them.
    public static synchronized String takeCalls() {
        String text = String.join("\n", calls);
        calls.clear();
        return text;
    }

    private static void answer(String... callbacks) {
        Thread host = new Thread(() -> {
            for (int i = 0; i + 1 < callbacks.length; i += 2) nativeHostCallback("", callbacks[i], callbacks[i + 1]);
        });
        host.start();
        try {
            host.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public static void pass(int arg) { record("pass", arg); }
    public static void gameOver(int arg) { record("gameOver", arg); }
    public static void shop(int arg) { record("shop", arg); }
    public static void pause(int arg) { record("pause", arg); }
    public static void restart(int arg) { record("restart", arg); }
    public static void moreGame(int arg) { record("moreGame", arg); }
    public static void moreGame2(int arg) { record("moreGame2", arg); }
    public static void start(int arg) { record("start", arg); }
    public static void startbutton(int arg) { record("startbutton", arg); }
    public static void resume(int arg) { record("resume", arg); }
    public static void levelStart(int arg) { record("levelStart", arg); }

    public static void playVedio(int arg) {
        record("playVedio", arg);
        answer("LoadVedioSeccessFromJava", "true", "ReliveFromJava", "true");
    }

    public static void exit(int arg) {
        record("exit", arg);
        answer("ExitFromJava", "true");
    }

    /// A host that tries a method the game does not offer to hosts.
    public static void share(int arg) {
        record("share", arg);
        answer("OnGameWin", "");
    }

    public static void rate(int arg) {
        record("rate", arg);
        throw new IllegalStateException("the rating page is broken");
    }
}
