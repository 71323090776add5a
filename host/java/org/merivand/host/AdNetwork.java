package org.merivand.host;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.TreeMap;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;

import com.facebook.appevents.a.AdJniHelper;

/**
 * The ad networks of the desktop: every ad key the native side names plays a script on the host's
 * frame clock. A preload starts loading at once and then, after a delay, loads, fails (flag and
 * message), continues or says nothing; a show may pause the game, shows, clicks, rewards and
 * closes at given times, or reports nothing at all; a price query answers a price, an error or
 * nothing, with an encrypted CPM text if told. Banners keep a visible flag.
 *
 * <p>The network works on a Java thread of its own, as an ad SDK does: it turns each call into
 * reports with a due time and a sequence number and hands them to the engine thread. There they
 * are delivered at frame boundaries ({@link #endFrame}), by due time and then sequence, so that a
 * run is the same under the same seed and frame time. In the synchronous mode the reports already
 * due are delivered inside the outward call itself, as a network that calls back at once would.
 *
 * <pre>
 *   adnet load KEY ok|error [FLAG] [MSG]|continue|silent [after S]   how its preloads end (1 s)
 *   adnet failed KEY                      the loaded ad of the key turns failed now
 *   adnet show KEY STEPS|none             pause,show,click@2,reward@5,close@6 (seconds after the show)
 *   adnet price KEY VALUE|error|silent [after S] [cpm TEXT]   how its price queries end (0.5 s)
 *   adnet mode queued|sync                delivery at frame boundaries, or inside the call
 *   adnet throw METHOD...|none            those methods of AdUtils throw (none: no method does)
 *   ad PAGE ready|none                    the page's ads load from now on, loads under way too, or fail
 *                                         (the loaded ones at once)
 *   ad next reward|close|reward-close|refuse|defer   how the next video show reports (1 s apart)
 *   ad deliver reward|close               that report, now, for the video show waiting for it
 * </pre>
 * A page's ads are the ad keys of its pools and bidders in the app's ad configuration, as the
 * app keeps it in its key-value store.
 * Without a script a preload loads after 1 s, a show closes after 5 s (a video rewards at 15 s and
 * closes at 16 s, a banner only shows) and a price query answers 1.0 after 0.5 s.
 */
public final class AdNetwork {
    private AdNetwork() {}

    public static final String FACEBOOK_CACHE_DIR = "facebook-ad-cache";

    /** Reports due within this much of the clock are due (frame times add up with rounding). */
    private static final double EPSILON = 1e-6;
    private static final long WORKER_WAIT_SECONDS = 10;

    public static final String USAGE = "adnet load KEY ok|error [FLAG] [MSG]|continue|silent [after S], "
            + "adnet failed KEY, adnet show KEY STEPS|none, adnet price KEY VALUE|error|silent [after S] [cpm TEXT], "
            + "adnet mode queued|sync or adnet throw METHOD...|none";

    private static final class LoadScript {
        String outcome = "ok"; // ok, error, continue, silent
        boolean flag = true;
        String message = "no fill";
        double after = 1.0;
    }

    private static final class Step {
        final String kind; // pause, show, click, reward, close
        final double at;

        Step(String kind, double at) {
            this.kind = kind;
            this.at = at;
        }
    }

    private static final class PriceScript {
        String outcome = "value"; // value, error, silent
        float value = 1.0f;
        double after = 0.5;
        String cpm;
    }

    private static final class Ad {
        String adKey = "";
        int type = -1;
        boolean ready;
        boolean visible;
        int preloads;
        int shows;
        int queries;
    }

    private static final class Report {
        final double due;
        final long sequence;
        final String kind;
        final String key;
        final String text;
        final float price;
        final boolean flag;

        Report(double due, long sequence, String kind, String key, String text, float price, boolean flag) {
            this.due = due;
            this.sequence = sequence;
            this.kind = kind;
            this.key = key;
            this.text = text;
            this.price = price;
            this.flag = flag;
        }

        @Override
        public String toString() {
            StringBuilder out = new StringBuilder(String.format(Locale.ROOT, "%.3f %s %s", due, kind, key));
            if (kind.equals("price")) out.append(' ').append(price);
            if (kind.equals("error")) out.append(' ').append(flag).append(' ').append(text);
            if (kind.equals("cpm")) out.append(' ').append(text);
            return out.toString();
        }
    }

    private static final Map<String, Ad> ads = new TreeMap<>();
    private static final Map<String, LoadScript> loadScripts = new TreeMap<>();
    private static final Map<String, List<Step>> showScripts = new TreeMap<>();
    private static final Map<String, PriceScript> priceScripts = new TreeMap<>();
    private static final PriorityQueue<Report> queue = new PriorityQueue<>((a, b) -> a.due != b.due
            ? Double.compare(a.due, b.due) : Long.compare(a.sequence, b.sequence));
    private static double now;
    private static long sequence;
    private static boolean sync;
    private static boolean linkWarned;
    /** How the next show of a video ad reports (ad next), and the show waiting for its reports (defer). */
    private static List<Step> nextVideo;
    private static boolean nextVideoDeferred;
    private static String deferredVideo;

    public static final String AD_USAGE = "ad PAGE ready|none, ad next reward|close|reward-close|refuse|defer "
            + "or ad deliver reward|close";
    /** The key prefix under which the app keeps its ad configuration, one per app version. */
    public static final String CONFIG_KEY_PREFIX = "KorvathServerConfig";

    private static final ExecutorService worker = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "ad-network");
        thread.setDaemon(true);
        return thread;
    });

    /** Every script, ad and report forgotten; the clock at 0, queued delivery. */
    public static synchronized void reset() {
        ads.clear();
        loadScripts.clear();
        showScripts.clear();
        priceScripts.clear();
        queue.clear();
        now = 0;
        sequence = 0;
        sync = false;
        nextVideo = null;
        nextVideoDeferred = false;
        deferredVideo = null;
        JavaCalls.setTime(0);
    }

    // --- the host's frame clock -------------------------------------------------------------------

    /** A frame of that length begins: the clock moves on (calls are journalled at its time). */
    public static void beginFrame(double dt) {
        synchronized (AdNetwork.class) {
            now += dt;
            JavaCalls.setTime(now);
        }
    }

    /** The frame ended: every report that is due is delivered, on this (the engine) thread. */
    public static void endFrame() {
        deliverDue();
    }

    public static synchronized double time() {
        return now;
    }

    // --- the calls of AdUtils -----------------------------------------------------------------------

    public static void init(String adKey, String key, int type) {
        onNetwork(() -> {
            Ad ad = ad(key);
            ad.adKey = adKey;
            ad.type = type;
        });
    }

    public static void preload(String key) {
        double at = time();
        onNetwork(() -> {
            ad(key).preloads++;
            add(at, "start", key);
            LoadScript script = loadScripts.getOrDefault(key, new LoadScript());
            switch (script.outcome) {
                case "ok": add(at + script.after, "loaded", key); break;
                case "error": add(new Report(at + script.after, sequence++, "error", key, script.message, 0,
                        script.flag)); break;
                case "continue": add(at + script.after, "continue", key); break;
                default: break; // silent: the load never ends
            }
        });
        afterCall();
    }

    public static void show(String key) {
        double at = time();
        onNetwork(() -> {
            Ad ad = ad(key);
            ad.shows++;
            ad.ready = false;
            if (ad.type >= 400 && ad.type < 500) ad.visible = true;
            List<Step> steps = showScripts.get(key);
            if (isVideo(ad.type) && nextVideo != null) {
                steps = nextVideo;
                nextVideo = null;
                if (nextVideoDeferred) deferredVideo = key;
                nextVideoDeferred = false;
            }
            if (steps == null) steps = defaultShow(ad.type);
            for (Step step : steps) add(at + step.at, step.kind, key);
        });
        afterCall();
    }

    public static void setBannerVisible(String key, boolean visible) {
        onNetwork(() -> ad(key).visible = visible);
    }

    public static void queryPrice(String adKey) {
        double at = time();
        onNetwork(() -> {
            ad(adKey).queries++;
            PriceScript script = priceScripts.getOrDefault(adKey, new PriceScript());
            double due = at + script.after;
            if (script.cpm != null) add(new Report(due, sequence++, "cpm", adKey, script.cpm, 0, false));
            if (script.outcome.equals("value")) add(new Report(due, sequence++, "price", adKey, null, script.value,
                    false));
            if (script.outcome.equals("error")) add(new Report(due, sequence++, "priceError", adKey, "no bid", 0,
                    false));
        });
        afterCall();
    }

    public static synchronized boolean isReady(String key) {
        Ad ad = ads.get(key);
        return ad != null && ad.ready;
    }

    public static String nativeAdContent(String key) {
        return isReady(key) ? "{\"title\":\"" + key + "\"}" : "";
    }

    private static boolean isVideo(int type) {
        return type >= 300 && type < 400;
    }

    private static List<Step> defaultShow(int type) {
        List<Step> steps = new ArrayList<>();
        steps.add(new Step("show", 0));
        if (type >= 300 && type < 400) {
            steps.add(new Step("reward", 15));
            steps.add(new Step("close", 16));
        } else if (type < 400 || type >= 500) {
            steps.add(new Step("close", 5));
        }
        return steps;
    }

    private static Ad ad(String key) {
        return ads.computeIfAbsent(key, k -> new Ad());
    }

    private static void add(double due, String kind, String key) {
        add(new Report(due, sequence++, kind, key, null, 0, false));
    }

    private static void add(Report report) {
        queue.add(report);
    }

    /** Runs the work on the network's thread and waits for it (bounded), so reports are queued in call order. */
    private static void onNetwork(Runnable work) {
        Future<?> done = worker.submit(() -> {
            synchronized (AdNetwork.class) {
                work.run();
            }
        });
        try {
            done.get(WORKER_WAIT_SECONDS, TimeUnit.SECONDS);
        } catch (Exception e) {
            Out.host("adnet: the network's thread did not take a call: " + e);
        }
    }

    private static void afterCall() {
        boolean deliverNow;
        synchronized (AdNetwork.class) {
            deliverNow = sync;
        }
        if (deliverNow) deliverDue();
    }

    /** Delivers, in order, every report due by now, also those the deliveries themselves queue. */
    private static void deliverDue() {
        while (true) {
            Report report;
            synchronized (AdNetwork.class) {
                report = queue.peek();
                if (report == null || report.due > now + EPSILON) return;
                queue.poll();
                noteDelivery(report);
            }
            deliver(report);
        }
    }

    private static void noteDelivery(Report report) {
        Ad ad = ad(report.key);
        switch (report.kind) {
            case "loaded": ad.ready = true; break;
            case "error":
            case "failed": ad.ready = false; break;
            default: break;
        }
    }

    private static void deliver(Report r) {
        try {
            switch (r.kind) {
                case "pause": AdJniHelper.nativeOnPauseGameByAd(); break;
                case "start": AdJniHelper.nativeOnAdStartLoading(r.key); break;
                case "loaded": AdJniHelper.nativeOnAdLoaded(r.key); break;
                case "error": AdJniHelper.nativeOnAdLoadError(r.key, r.flag, r.text); break;
                case "failed": AdJniHelper.nativeOnChangeLoadedState2Failed(r.key); break;
                case "continue": AdJniHelper.onSdkAdContinue(r.key); break;
                case "show": AdJniHelper.nativeOnAdShow(r.key); break;
                case "click": AdJniHelper.nativeOnAdClicked(r.key); break;
                case "reward": AdJniHelper.nativeOnVideoAdRewardGot(r.key); break;
                case "close": AdJniHelper.nativeOnAdClosed(r.key); break;
                case "price": AdJniHelper.nativeCallbackOnPriceReady(r.key, r.price); break;
                case "priceError": AdJniHelper.nativeCallbackOnPriceError(r.key, r.text); break;
                case "cpm": AdJniHelper.nativeCallbackOnFacebookGotEncryptCPM(r.key, r.text); break;
                default: throw new IllegalStateException("no report " + r.kind);
            }
        } catch (UnsatisfiedLinkError e) {
            // A native side without the ad natives: the reports go nowhere.
            synchronized (AdNetwork.class) {
                if (!linkWarned) Out.host("adnet: the native side has no ad entry points: " + e.getMessage());
                linkWarned = true;
            }
        }
    }

    // --- commands ------------------------------------------------------------------------------------

    /** Null when the words are an adnet command, else its usage. */
    public static String usageError(String... words) {
        try {
            apply(words, false);
            return null;
        } catch (IllegalArgumentException e) {
            return e.getMessage();
        }
    }

    /** Carries out an adnet command: {"ok", what was done} or {"error", why not}. */
    public static String[] command(String... words) {
        try {
            return new String[] {"ok", apply(words, true)};
        } catch (IllegalArgumentException e) {
            return new String[] {"error", e.getMessage()};
        }
    }

    /** Null when the words are an ad command, else its usage. */
    public static String adUsageError(String... words) {
        try {
            applyAd(words, false);
            return null;
        } catch (IllegalArgumentException e) {
            return e.getMessage();
        }
    }

    /** Carries out an ad command on the engine thread, its reports delivered at once: {"ok", done} or {"error", why}. */
    public static String[] adCommand(String... words) {
        try {
            String done = applyAd(words, true);
            deliverDue();
            return new String[] {"ok", done};
        } catch (IllegalArgumentException e) {
            return new String[] {"error", e.getMessage()};
        }
    }

    private static final Map<String, String[]> NEXT_VIDEO = Map.of(
            "reward", new String[] {"show", "reward@1"},
            "close", new String[] {"show", "close@1"},
            "reward-close", new String[] {"show", "reward@1", "close@2"},
            "refuse", new String[] {"close"},
            "defer", new String[] {"show"});

    private static String applyAd(String[] w, boolean run) {
        need(w.length == 3 && w[0].equals("ad"), AD_USAGE);
        if (w[1].equals("next")) {
            String[] steps = NEXT_VIDEO.get(w[2]);
            need(steps != null, AD_USAGE);
            if (run) {
                List<Step> script = new ArrayList<>();
                for (String step : steps) {
                    String[] parts = step.split("@");
                    script.add(new Step(parts[0], parts.length == 2 ? Double.parseDouble(parts[1]) : 0));
                }
                synchronized (AdNetwork.class) {
                    nextVideo = script;
                    nextVideoDeferred = w[2].equals("defer");
                }
            }
            return "the next video ends with " + w[2];
        }
        if (w[1].equals("deliver")) {
            need(w[2].equals("reward") || w[2].equals("close"), AD_USAGE);
            if (!run) return "";
            synchronized (AdNetwork.class) {
                if (deferredVideo == null) throw new IllegalArgumentException("no video waits for its " + w[2]);
                add(now, w[2], deferredVideo);
                if (w[2].equals("close")) deferredVideo = null;
            }
            return "delivered the " + w[2];
        }
        need(w[2].equals("ready") || w[2].equals("none"), AD_USAGE);
        if (!run) return "";
        boolean ready = w[2].equals("ready");
        List<String> keys = new ArrayList<>();
        List<String> bidders = new ArrayList<>();
        pageKeys(w[1], keys, bidders);
        List<String> all = new ArrayList<>(keys);
        all.addAll(bidders);
        synchronized (AdNetwork.class) {
            for (String key : all) {
                LoadScript script = new LoadScript();
                if (!ready) script.outcome = "error";
                loadScripts.put(key, script);
                if (!ready && ads.containsKey(key) && ads.get(key).ready) add(now, "failed", key);
            }
            // Loads under way end the new way too.
            List<Report> turned = new ArrayList<>();
            for (Report r : queue) {
                boolean flip = all.contains(r.key) && (ready ? r.kind.equals("error") : r.kind.equals("loaded"));
                if (flip) turned.add(r);
            }
            for (Report r : turned) {
                queue.remove(r);
                queue.add(ready ? new Report(r.due, r.sequence, "loaded", r.key, null, 0, false)
                        : new Report(r.due, r.sequence, "error", r.key, "no fill", 0, true));
            }
            for (String key : bidders) {
                PriceScript script = new PriceScript();
                if (!ready) script.outcome = "error";
                priceScripts.put(key, script);
            }
        }
        return "the ads of " + w[1] + " (" + String.join(", ", all) + ") " + (ready ? "load" : "fail");
    }

    /** The ad keys of the page's pools, and of its bidders, in the app's stored ad configuration. */
    private static void pageKeys(String page, List<String> keys, List<String> bidders) {
        String text = null;
        int version = -1;
        for (Map.Entry<String, String> e : common.platform.storeSnapshot().entrySet()) {
            String suffix = e.getKey().startsWith(CONFIG_KEY_PREFIX) ? e.getKey().substring(CONFIG_KEY_PREFIX.length()) : "";
            if (!suffix.matches("[0-9]{1,9}") || Integer.parseInt(suffix) < version) continue;
            version = Integer.parseInt(suffix);
            text = e.getValue();
        }
        if (text == null) throw new IllegalArgumentException("ad " + page + ": the app keeps no ad configuration yet");
        Object document = JsonText.parse(text);
        boolean found = false;
        for (String section : new String[] {"videos", "interstitials", "banners"}) {
            Map<String, Object> config = JsonText.object(JsonText.object(document, "ad"), section);
            if (!JsonText.object(config, "pages").containsKey(page)) continue;
            found = true;
            for (Object pool : JsonText.array(JsonText.object(config, "pages").get(page), "pools")) {
                if (!(pool instanceof String)) continue;
                keys.addAll(JsonText.object(config, "pools").get(pool) instanceof Map
                        ? JsonText.object(JsonText.object(config, "pools"), (String) pool).keySet() : List.of());
                Object bid = JsonText.object(config, "bidders").get(pool);
                if (bid instanceof String) bidders.add((String) bid);
                if (bid instanceof Map) bidders.addAll(JsonText.object(JsonText.object(config, "bidders"), (String) pool).keySet());
            }
        }
        if (!found) throw new IllegalArgumentException("ad " + page + ": no such page in the app's ad configuration");
    }

    private static String apply(String[] w, boolean run) {
        if (w.length < 2 || !w[0].equals("adnet")) throw new IllegalArgumentException("expected: " + USAGE);
        String verb = w.length > 1 ? w[1] : "";
        switch (verb) {
            case "load": return loadCommand(w, run);
            case "failed": {
                need(w.length == 3, "adnet failed KEY");
                if (run) {
                    synchronized (AdNetwork.class) {
                        add(now, "failed", w[2]);
                    }
                    afterCall();
                }
                return "the ad of " + w[2] + " turns failed";
            }
            case "show": return showCommand(w, run);
            case "price": return priceCommand(w, run);
            case "mode": {
                need(w.length == 3 && (w[2].equals("queued") || w[2].equals("sync")), "adnet mode queued|sync");
                if (run) {
                    synchronized (AdNetwork.class) {
                        sync = w[2].equals("sync");
                    }
                }
                return "reports are delivered " + (w[2].equals("sync") ? "inside the calls" : "at frame boundaries");
            }
            case "throw": {
                need(w.length >= 3 && (w.length == 3 || !List.of(w).subList(2, w.length).contains("none")),
                        "adnet throw METHOD...|none");
                if (run) {
                    JavaCalls.stopThrowing("AdUtils");
                    if (!w[2].equals("none"))
                        for (int i = 2; i < w.length; i++) JavaCalls.throwFrom("AdUtils." + w[i]);
                }
                return w[2].equals("none") ? "no AdUtils method throws"
                        : "AdUtils." + String.join(", AdUtils.", List.of(w).subList(2, w.length)) + " throw";
            }
            default:
                throw new IllegalArgumentException("expected: " + USAGE);
        }
    }

    private static void need(boolean ok, String usage) {
        if (!ok) throw new IllegalArgumentException("expected: " + usage);
    }

    private static double seconds(String word, String usage) {
        try {
            double v = Double.parseDouble(word);
            if (Double.isFinite(v) && v >= 0) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new IllegalArgumentException("expected: " + usage + " ('" + word + "' is not a time of 0 or more)");
    }

    private static String loadCommand(String[] w, boolean run) {
        String usage = "adnet load KEY ok|error [FLAG] [MSG]|continue|silent [after S]";
        need(w.length >= 4, usage);
        LoadScript script = new LoadScript();
        script.outcome = w[3];
        int end = w.length;
        if (end >= 6 && w[end - 2].equals("after")) {
            script.after = seconds(w[end - 1], usage);
            end -= 2;
        }
        switch (script.outcome) {
            case "error":
                if (end > 4) {
                    need(w[4].equals("true") || w[4].equals("false"), usage + " (FLAG true or false)");
                    script.flag = w[4].equals("true");
                }
                if (end > 5) script.message = String.join(" ", List.of(w).subList(5, end));
                break;
            case "ok":
            case "continue":
            case "silent":
                need(end == 4, usage);
                break;
            default:
                need(false, usage);
        }
        if (run) {
            synchronized (AdNetwork.class) {
                loadScripts.put(w[2], script);
            }
        }
        return "preloads of " + w[2] + " end " + script.outcome + (script.outcome.equals("silent") ? ""
                : String.format(Locale.ROOT, " after %s s", format(script.after)));
    }

    private static String showCommand(String[] w, boolean run) {
        String usage = "adnet show KEY STEPS|none (STEPS: pause,show,click@2,reward@5,close@6)";
        need(w.length == 4, usage);
        List<Step> steps = new ArrayList<>();
        if (!w[3].equals("none")) {
            for (String item : w[3].split(",", -1)) {
                String[] parts = item.split("@", -1);
                need(parts.length <= 2 && parts[0].matches("pause|show|click|reward|close"), usage);
                steps.add(new Step(parts[0], parts.length == 2 ? seconds(parts[1], usage) : 0));
            }
        }
        steps.sort((a, b) -> Double.compare(a.at, b.at));
        if (run) {
            synchronized (AdNetwork.class) {
                showScripts.put(w[2], steps);
            }
        }
        return "shows of " + w[2] + (steps.isEmpty() ? " report nothing" : " report " + w[3]);
    }

    private static String priceCommand(String[] w, boolean run) {
        String usage = "adnet price KEY VALUE|error|silent [after S] [cpm TEXT]";
        need(w.length >= 4, usage);
        PriceScript script = new PriceScript();
        int end = w.length;
        int cpm = List.of(w).indexOf("cpm");
        if (cpm >= 4) {
            need(cpm + 1 < w.length, usage);
            script.cpm = String.join(" ", List.of(w).subList(cpm + 1, w.length));
            end = cpm;
        }
        if (end == 6 && w[4].equals("after")) {
            script.after = seconds(w[5], usage);
            end = 4;
        }
        need(end == 4, usage);
        if (w[3].equals("error") || w[3].equals("silent")) {
            script.outcome = w[3];
        } else {
            try {
                script.value = Float.parseFloat(w[3]);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException("expected: " + usage + " ('" + w[3] + "' is not a price)");
            }
        }
        if (run) {
            synchronized (AdNetwork.class) {
                priceScripts.put(w[2], script);
            }
        }
        return "price queries of " + w[2] + " answer " + (script.outcome.equals("value") ? script.value : script.outcome)
                + (script.outcome.equals("silent") ? "" : " after " + format(script.after) + " s");
    }

    private static String format(double seconds) {
        return String.format(Locale.ROOT, "%.3f", seconds).replaceAll("\\.?0+$", "");
    }

    /** The network as it stands: each ad, then the reports waiting. */
    public static synchronized String dump() {
        StringBuilder out = new StringBuilder();
        out.append(String.format(Locale.ROOT, "adnet: %s delivery, clock %.3f s%n", sync ? "sync" : "queued", now));
        for (Map.Entry<String, Ad> e : ads.entrySet()) {
            Ad ad = e.getValue();
            out.append(String.format(Locale.ROOT, "ad %s adKey=%s type=%d ready=%b visible=%b preloads=%d shows=%d"
                    + " queries=%d%n", e.getKey(), ad.adKey, ad.type, ad.ready, ad.visible, ad.preloads, ad.shows,
                    ad.queries));
        }
        List<Report> waiting = new ArrayList<>(queue);
        waiting.sort(queue.comparator());
        for (Report r : waiting) out.append("due ").append(r).append(System.lineSeparator());
        return out.toString().stripTrailing();
    }

    /** Whether the banner of the key is visible now (shown and not hidden since). */
    public static synchronized boolean isVisible(String key) {
        Ad ad = ads.get(key);
        return ad != null && ad.visible;
    }
}
