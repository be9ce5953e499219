package org.brawl.game;

import android.content.res.AssetManager;
import android.os.Bundle;
import android.system.ErrnoException;
import android.system.Os;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The game's host activity. SDL's activity runs the native game (libmain.so); this class gives it
 * its data folders and answers the host calls the game makes: each is a static void method taking
 * one int, found by name from native code, and answers go back through nativeHostCallback, which
 * the game registers when its host bridge starts and which may be called from any thread.
 */
public class BrawlActivity extends SDLActivity {
    private static final String TAG = "brawl";
    private static BrawlActivity current;

    /** Posts an answer (a scene object's name, empty for the method's own receiver, a callback, a text). */
    static native void nativeHostCallback(String objectName, String method, String text);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        // The game reads plain files: its data is unpacked from the package once per version.
        File data = new File(getFilesDir(), "brawl-" + BuildConfig.VERSION_CODE);
        try {
            if (!new File(data, "unpacked").exists()) {
                unpack(getAssets(), "brawl", data);
                new File(data, "unpacked").createNewFile();
            }
            Os.setenv("BRAWL_RESOURCE_DIR", new File(data, "resources").getPath(), true);
            Os.setenv("BRAWL_GENERATED_RESOURCE_DIR", new File(data, "generated").getPath(), true);
            Os.setenv("BRAWL_DATA_DIR", new File(getFilesDir(), "saves").getPath(), true);
        } catch (IOException | ErrnoException e) {
            Log.e(TAG, "cannot unpack the game's data", e);
        }
        super.onCreate(savedInstanceState);
    }

    private static void unpack(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            target.getParentFile().mkdirs();
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[1 << 16];
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
            }
            return;
        }
        target.mkdirs();
        for (String child : children) unpack(assets, path + "/" + child, new File(target, child));
    }

    private static void told(String moment, int arg) {
        Log.i(TAG, "host call " + moment + "(" + arg + ")");
    }

    // The game's moments. A store, an ad network or a rating page would hook in here.
    public static void pass(int arg) { told("pass", arg); }
    public static void gameOver(int arg) { told("gameOver", arg); }
    public static void shop(int arg) { told("shop", arg); }
    public static void pause(int arg) { told("pause", arg); }
    public static void resume(int arg) { told("resume", arg); }
    public static void restart(int arg) { told("restart", arg); }
    public static void start(int arg) { told("start", arg); }
    public static void startbutton(int arg) { told("startbutton", arg); }
    public static void levelStart(int arg) { told("levelStart", arg); }
    public static void moreGame(int arg) { told("moreGame", arg); }
    public static void moreGame2(int arg) { told("moreGame2", arg); }
    public static void rate(int arg) { told("rate", arg); }
    public static void share(int arg) { told("share", arg); }

    /** No ad network is linked: the video never loads, and the revive window says so. */
    public static void playVedio(int arg) {
        told("playVedio", arg);
        nativeHostCallback("", "LoadVedioSeccessFromJava", "false");
    }

    public static void playVedio2(int arg) { playVedio(arg); }

    /** The start screen's exit: the phone's back gesture already asked, so the game may quit. */
    public static void exit(int arg) {
        told("exit", arg);
        nativeHostCallback("", "ExitFromJava", "true");
    }
}
